#pragma once
// A named stretch of animation time with events along it. Clips carry no curves: what moves is up to
// the optional sampler, called with the clip time each frame the clip plays.
#include <functional>
#include <string>
#include <vector>

namespace stel {

class GameObject;

enum class WrapMode : int { Once = 1, Loop = 2, ClampForever = 8 };

struct AnimationEvent {
    float time = 0.0f;         // seconds into the clip
    std::string functionName;  // the handler called on the object's behaviours
};

struct AnimationClip {
    std::string name;
    float length = 1.0f;  // seconds at speed 1
    WrapMode wrapMode = WrapMode::Once;
    std::vector<AnimationEvent> events;
    std::function<void(GameObject&, float time)> sampler;

    void AddEvent(float time, std::string functionName) { events.push_back({time, std::move(functionName)}); }
};

}  // namespace stel

#pragma once
// The time of one clip being played and the events that time passes over. Shared by Animation and
// Animator.
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"

namespace stel {

class GameObject;

class ClipPlayback {
public:
    void Start(const AnimationClip* clip);
    void Stop() { clip_ = nullptr; }
    bool playing() const { return clip_ != nullptr && !finished_; }
    const AnimationClip* clip() const { return clip_; }
    float time() const { return time_; }
    float normalizedTime() const;

    // Moves the clock by dt and lists, in order, the events reached; a clip played once stops at its end.
    std::vector<std::string> Advance(float dt);
    // Calls the named handler on every behaviour of the object; false once the object is gone.
    static bool Raise(GameObject& object, const std::string& functionName);

private:
    void Collect(float from, float to, bool includeFrom, std::vector<std::string>& out) const;

    const AnimationClip* clip_ = nullptr;
    float time_ = 0.0f;
    float total_ = 0.0f;  // time played, loops included
    bool finished_ = false;
};

}  // namespace stel

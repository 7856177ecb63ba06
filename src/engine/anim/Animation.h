#pragma once
// Plays named clips on its object, one at a time, in scaled time, raising each clip's events on the
// object's behaviours. Disabling the component pauses it.
#include <map>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/ClipPlayback.h"
#include "engine/core/Math.h"
#include "engine/core/MonoBehaviour.h"

namespace stel {

class Animation : public MonoBehaviour {
public:
    Animation() = default;
    // A copy has the same clips and starts stopped.
    Animation(const Animation& other);

    std::string clip;  // the default clip
    bool playAutomatically = true;
    float speed = 1.0f;  // multiplies the clip's own time

    void AddClip(AnimationClip newClip);
    const AnimationClip* GetClip(const std::string& name) const;
    int GetClipCount() const { return static_cast<int>(clips_.size()); }

    bool Play();
    bool Play(const std::string& name);
    // Starts the clip and blends into it over fadeLength seconds from the pose the object holds now;
    // asking for the clip already playing changes nothing.
    bool CrossFade(const std::string& name, float fadeLength = 0.3f);
    bool isFading() const { return fadeLength_ > 0.0f && fadeTime_ < fadeLength_; }
    void Stop();
    bool isPlaying() const { return playback_.playing(); }
    bool IsPlaying(const std::string& name) const;
    float time() const { return playback_.time(); }

    void OnEnable() override;
    void Update() override;

private:
    struct HeldPose {
        Ref<Transform> transform;
        Vector3 position;
        Quaternion rotation;
        Vector3 scale;
    };
    void HoldPose(Transform* t);
    void BlendFromHeldPose();

    std::map<std::string, AnimationClip> clips_;
    std::vector<HeldPose> heldPose_;  // the pose a cross-fade starts from, for the object and below
    float fadeLength_ = 0.0f;
    float fadeTime_ = 0.0f;
    ClipPlayback playback_;
    int session_ = 0;  // changes with every Play and Stop, so events of a replaced clip stop
};

}  // namespace stel

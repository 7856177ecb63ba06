/*
 * Keeps clips by name and plays one of them through a ClipPlayback. Update advances the clip, lets
 * its sampler pose the object, blends that pose with the held one during a cross-fade, and raises
 * the events last, so handlers see the finished pose. Play and Stop change session_, which tells
 * Update that a handler has replaced or stopped the clip.
 */
#include "engine/anim/Animation.h"

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace stel {

// The held pose is left out because it refers to the source's own transforms.
Animation::Animation(const Animation& other)
    : MonoBehaviour(other),
      clip(other.clip),
      playAutomatically(other.playAutomatically),
      speed(other.speed),
      clips_(other.clips_) {}

void Animation::AddClip(AnimationClip newClip) {
    // The name is copied first because newClip is moved from below. A clip with a name already
    // present replaces the old one.
    std::string name = newClip.name;
    if (clip.empty()) clip = name;
    clips_[name] = std::move(newClip);
}

const AnimationClip* Animation::GetClip(const std::string& name) const {
    auto it = clips_.find(name);
    return it == clips_.end() ? nullptr : &it->second;
}

bool Animation::Play() {
    return Play(clip);
}

bool Animation::Play(const std::string& name) {
    const AnimationClip* found = GetClip(name);
    if (!found) {
        Debug::LogWarning("The animation state " + name +
                          " could not be played because it couldn't be found!");
        return false;
    }
    ++session_;
    playback_.Start(found);
    return true;
}

bool Animation::CrossFade(const std::string& name, float fadeLength) {
    if (IsPlaying(name)) return true;
    if (!GetClip(name)) return Play(name);  // says why
    // The pose is taken before the new clip starts, while the parts still stand where the old
    // motion left them.
    heldPose_.clear();
    HoldPose(transform());
    if (!Play(name)) return false;
    fadeLength_ = fadeLength;
    fadeTime_ = 0.0f;
    return true;
}

void Animation::HoldPose(Transform* t) {
    heldPose_.push_back({Ref<Transform>(t), t->localPosition(), t->localRotation(), t->localScale()});
    for (Transform* child : t->children())
        HoldPose(child);
}

// Each part goes from where the fade found it toward where the new clip puts it.
void Animation::BlendFromHeldPose() {
    fadeTime_ += Time::deltaTime * speed;
    // Halfway through a 0.3 second fade k is 0.5, and each part stands midway. The division is
    // reached only while isFading holds, so fadeLength_ is above 0.
    const float k = Mathf::Clamp01(fadeTime_ / fadeLength_);
    for (const HeldPose& held : heldPose_) {
        Transform* t = held.transform.get();
        if (!t) continue;
        t->SetLocalPosition(Vector3::Lerp(held.position, t->localPosition(), k));
        t->SetLocalRotation(Quaternion::Slerp(held.rotation, t->localRotation(), k));
        t->SetLocalScale(Vector3::Lerp(held.scale, t->localScale(), k));
    }
    if (k >= 1.0f) heldPose_.clear();
}

void Animation::Stop() {
    ++session_;
    playback_.Stop();
}

bool Animation::IsPlaying(const std::string& name) const {
    return playback_.playing() && playback_.clip()->name == name;
}

void Animation::OnEnable() {
    // A clip paused by disabling still counts as playing and carries on from its place. The
    // GetClip test avoids Play's warning when there is no default clip.
    if (playAutomatically && !playback_.playing() && GetClip(clip)) Play();
}

void Animation::Update() {
    if (!playback_.playing()) return;
    const AnimationClip* current = playback_.clip();
    std::vector<std::string> events = playback_.Advance(Time::deltaTime * speed);
    if (current->sampler) current->sampler(*gameObject(), playback_.time());
    if (isFading()) BlendFromHeldPose();
    const int session = session_;
    for (const std::string& name : events)
        if (!ClipPlayback::Raise(*gameObject(), name) || session != session_) return;
}

}  // namespace stel

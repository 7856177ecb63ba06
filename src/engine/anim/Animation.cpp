#include "engine/anim/Animation.h"

#include "engine/core/Debug.h"
#include "engine/core/Time.h"

namespace stel {

Animation::Animation(const Animation& other)
    : MonoBehaviour(other),
      clip(other.clip),
      playAutomatically(other.playAutomatically),
      speed(other.speed),
      clips_(other.clips_) {}

void Animation::AddClip(AnimationClip newClip) {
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

void Animation::Stop() {
    ++session_;
    playback_.Stop();
}

bool Animation::IsPlaying(const std::string& name) const {
    return playback_.playing() && playback_.clip()->name == name;
}

void Animation::OnEnable() {
    if (playAutomatically && !playback_.playing() && GetClip(clip)) Play();
}

void Animation::Update() {
    if (!playback_.playing()) return;
    const AnimationClip* current = playback_.clip();
    std::vector<std::string> events = playback_.Advance(Time::deltaTime * speed);
    if (current->sampler) current->sampler(*gameObject(), playback_.time());
    const int session = session_;
    for (const std::string& name : events)
        if (!ClipPlayback::Raise(*gameObject(), name) || session != session_) return;
}

}  // namespace stel

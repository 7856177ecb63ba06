/*
 * Starts, tracks and ends the sounds of one source: a main voice and a list of one-shots. Play and
 * PlayOneShot get voice numbers from the current output, and Update moves each play head by
 * itself, without asking the output whether the sound has ended. A voice number of 0 means nothing
 * is sounding, and Release restores it.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Time.h"

namespace stel {

namespace {
AudioOutput* Output() {
    AudioSystem* system = AudioSystem::Current();
    return system ? &system->output() : nullptr;
}
}  // namespace

AudioSource::~AudioSource() {
    // The engine may already be gone when a scene's objects are freed at exit.
    if (!Output()) return;
    Release(main_);
    for (Voice& v : oneShots_)
        Release(v);
}

// The clamp covers the source's volume but not the scale: volume 0.5 with scale 0.8 gives 0.4.
float AudioSource::EffectiveVolume(const Voice& v) const {
    return mute ? 0.0f : std::clamp(volume, 0.0f, 1.0f) * v.volumeScale;
}

void AudioSource::Release(Voice& v) {
    if (v.voice != 0)
        if (AudioOutput* out = Output()) out->Stop(v.voice);
    v.voice = 0;
}

void AudioSource::Play() {
    // Cleared first, so a Play call made before the first Update is not started over by the
    // pending one.
    playPending_ = false;
    Release(main_);
    main_ = Voice{clip, 0, 0.0f, 1.0f, 0.0f};
    AudioOutput* out = Output();
    if (!clip || !out || clip->samples.empty()) return;
    main_.appliedVolume = EffectiveVolume(main_);
    main_.voice = out->Start(clip, main_.appliedVolume, pitch, loop);
}

void AudioSource::Stop() {
    Release(main_);
    for (Voice& v : oneShots_)
        Release(v);
    oneShots_.clear();
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale) {
    AudioOutput* out = Output();
    if (!oneShot || !out || oneShot->samples.empty()) return;
    Voice v{oneShot, 0, 0.0f, volumeScale, 0.0f};
    v.appliedVolume = EffectiveVolume(v);
    v.voice = out->Start(oneShot, v.appliedVolume, pitch, false);
    // A one-shot the output refused is not kept, otherwise isPlaying would stay true for a sound
    // that never started.
    if (v.voice != 0) oneShots_.push_back(std::move(v));
}

void AudioSource::OnEnable() {
    playPending_ = playOnAwake;
}

void AudioSource::OnDisable() {
    playPending_ = false;
    Stop();
}

bool AudioSource::Advance(Voice& v, float seconds, bool loops) {
    v.position += seconds;
    float length = v.clip->length();
    if (v.position < length) return true;
    if (loops && length > 0.0f) {
        // Keeps the overshoot, so the loop does not drift: 2.2 seconds into a 2 second clip
        // becomes 0.2.
        v.position = std::fmod(v.position, length);
        return true;
    }
    Release(v);
    return false;
}

void AudioSource::Update() {
    if (playPending_) {
        if (clip) Play();
        playPending_ = false;
        return;  // the clip starts sounding this frame
    }
    // Pitch 2 moves the head 0.2 seconds in a 0.1 second frame; a negative pitch holds it still.
    float seconds = Time::unscaledDeltaTime * std::max(pitch, 0.0f);
    AudioOutput* out = Output();
    auto refresh = [&](Voice& v) {
        float wanted = EffectiveVolume(v);
        if (out && wanted != v.appliedVolume) out->SetVolume(v.voice, wanted);
        v.appliedVolume = wanted;
    };
    if (main_.voice != 0 && Advance(main_, seconds, loop)) refresh(main_);
    std::erase_if(oneShots_, [&](Voice& v) {
        if (!Advance(v, seconds, false)) return true;
        refresh(v);
        return false;
    });
}

}  // namespace stel

/*
 * Pushes the listener's static volume and pause to the output at the end of each frame, calling it
 * only when a value differs from the one last applied.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/Engine.h"
#include "engine/core/Math.h"

namespace stel {

AudioSystem* AudioSystem::Current() {
    return Engine::Exists() ? &Engine::Get().GetSystem<AudioSystem>() : nullptr;
}

void AudioSystem::SetOutput(std::unique_ptr<AudioOutput> output) {
    output_ = output ? std::move(output) : std::make_unique<NullAudioOutput>();
    // Neither value can match a real setting, since volume is clamped to 0..1 and pause is 0 or 1,
    // so the new output receives both at once.
    appliedVolume_ = -1.0f;
    appliedPause_ = -1;
    ApplyListener();
}

void AudioSystem::FrameEnd() {
    ApplyListener();
}

void AudioSystem::ApplyListener() {
    float volume = Mathf::Clamp01(AudioListener::volume);
    if (volume != appliedVolume_) {
        output_->SetMasterVolume(volume);
        appliedVolume_ = volume;
    }
    int paused = AudioListener::pause ? 1 : 0;
    if (paused != appliedPause_) {
        output_->SetPaused(AudioListener::pause);
        appliedPause_ = paused;
    }
}

}  // namespace stel

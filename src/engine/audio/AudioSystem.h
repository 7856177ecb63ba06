#pragma once
// Owns the audio output of the running engine and keeps the listener's volume and pause on it.
#include <memory>

#include "engine/audio/AudioOutput.h"
#include "engine/core/EngineSystem.h"

namespace stel {

class AudioSystem : public EngineSystem {
public:
    AudioSystem() : output_(std::make_unique<NullAudioOutput>()) {}

    // The running engine's audio system; null when no engine runs.
    static AudioSystem* Current();

    AudioOutput& output() { return *output_; }
    // Swaps the output (a device at start-up, a recorder in tests); null puts the silent one back.
    void SetOutput(std::unique_ptr<AudioOutput> output);

private:
    // Stepped by the engine.
    void FrameEnd() override;

    void ApplyListener();

    std::unique_ptr<AudioOutput> output_;
    float appliedVolume_ = -1.0f;
    int appliedPause_ = -1;
};

}  // namespace stel

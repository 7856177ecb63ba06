#pragma once
// Where sounds go: a device, or nowhere. Voices are numbered by the output; 0 is no voice.
#include <memory>

#include "engine/audio/AudioClip.h"

namespace stel {

class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    // Starts a clip; the voice number, or 0 when it could not be played.
    virtual int Start(const std::shared_ptr<const AudioClip>& clip, float volume, float pitch, bool loop) = 0;
    virtual void SetVolume(int voice, float volume) = 0;
    virtual void Stop(int voice) = 0;
    virtual void SetMasterVolume(float volume) = 0;
    virtual void SetPaused(bool paused) = 0;
};

// Headless runs and tests: every call succeeds and nothing is heard.
class NullAudioOutput : public AudioOutput {
public:
    int Start(const std::shared_ptr<const AudioClip>&, float, float, bool) override { return ++lastVoice_; }
    void SetVolume(int, float) override {}
    void Stop(int) override {}
    void SetMasterVolume(float) override {}
    void SetPaused(bool) override {}

private:
    int lastVoice_ = 0;
};

}  // namespace stel

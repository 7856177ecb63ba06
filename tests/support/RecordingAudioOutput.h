#pragma once
// An audio output that remembers what it was asked to play, in order, and the master volume set on it.
#include <map>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioOutput.h"

namespace stel::testing {

struct RecordingOutput : AudioOutput {
    struct Voice {
        std::string clip;
        float volume, pitch;
        bool loop, stopped = false;
    };
    std::map<int, Voice> voices;  // by the order they started in
    float master = -1.0f;
    int next = 0;
    int Start(const std::shared_ptr<const AudioClip>& clip, float volume, float pitch, bool loop) override {
        voices[++next] = {clip->name, volume, pitch, loop};
        return next;
    }
    void SetVolume(int voice, float volume) override { voices.at(voice).volume = volume; }
    void Stop(int voice) override { voices.at(voice).stopped = true; }
    void SetMasterVolume(float volume) override { master = volume; }
    void SetPaused(bool) override {}
    int sounding() const {
        int n = 0;
        for (auto& [id, v] : voices)
            n += v.stopped ? 0 : 1;
        return n;
    }
    int played(const std::string& clip) const {
        int n = 0;
        for (auto& [id, v] : voices)
            n += v.clip == clip;
        return n;
    }
};

}  // namespace stel::testing

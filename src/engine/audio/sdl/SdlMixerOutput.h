#pragma once
// Sound through SDL_mixer: each clip is converted once (per pitch step) to the device's format and
// played on a free mixing channel.
#include <map>
#include <memory>
#include <vector>

#include "engine/audio/AudioOutput.h"

struct Mix_Chunk;

namespace stel {

class SdlMixerOutput : public AudioOutput {
public:
    // The device; null, with the reason logged, where there is none (the game then plays silently).
    static std::unique_ptr<AudioOutput> Open();
    ~SdlMixerOutput() override;

    int Start(const std::shared_ptr<const AudioClip>& clip, float volume, float pitch, bool loop) override;
    void SetVolume(int voice, float volume) override;
    void Stop(int voice) override;
    void SetMasterVolume(float volume) override;
    void SetPaused(bool paused) override;

private:
    struct Converted {
        std::shared_ptr<const AudioClip> clip;
        std::vector<short> frames;  // interleaved stereo
        Mix_Chunk* chunk = nullptr;
    };
    struct Voice {
        int channel;
        Mix_Chunk* chunk;
    };
    SdlMixerOutput(int rate) : rate_(rate) {}
    Mix_Chunk* ChunkFor(const std::shared_ptr<const AudioClip>& clip, float pitch);
    // The channel still playing this voice, or -1.
    int ChannelOf(int voice) const;

    int rate_;
    std::map<std::pair<const AudioClip*, int>, Converted> chunks_;
    std::map<int, Voice> voices_;
    std::map<int, int> channelVoice_;
    int lastVoice_ = 0;
};

}  // namespace stel

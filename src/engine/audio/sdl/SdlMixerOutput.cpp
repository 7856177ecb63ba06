/*
 * Plays clips through SDL_mixer, whose channels are reused from sound to sound, while callers hold
 * voice numbers that are not. Start takes a converted chunk from ChunkFor, plays it on a free
 * channel and records the voice in two maps. SetVolume and Stop go through ChannelOf, so an old
 * voice number cannot touch a newer sound on the same channel. Converted chunks stay cached until
 * the output is destroyed.
 */
#include "engine/audio/sdl/SdlMixerOutput.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"

namespace stel {

namespace {
constexpr int kChannels = 32;
constexpr float kPitchStep = 0.05f;  // pitches are rounded to this, so a few conversions serve
}  // namespace

std::unique_ptr<AudioOutput> SdlMixerOutput::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Debug::LogWarning(std::string("No sound device: ") + SDL_GetError());
        return nullptr;
    }
    if (Mix_OpenAudioDevice(44100, AUDIO_S16SYS, 2, 1024, nullptr, 0) != 0) {
        Debug::LogWarning(std::string("No sound device: ") + Mix_GetError());
        // Balances the successful SDL_InitSubSystem above, since no object exists yet whose
        // destructor would do it.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(kChannels);
    int rate = 44100, channels = 2;
    Uint16 format = AUDIO_S16SYS;
    Mix_QuerySpec(&rate, &format, &channels);
    return std::unique_ptr<AudioOutput>(new SdlMixerOutput(rate));
}

SdlMixerOutput::~SdlMixerOutput() {
    // The order matters: channels stop before the chunks they read are freed, and chunks are freed
    // before the mixer closes.
    Mix_HaltChannel(-1);
    for (auto& [key, c] : chunks_)
        Mix_FreeChunk(c.chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlMixerOutput::ChunkFor(const std::shared_ptr<const AudioClip>& clip, float pitch) {
    // Pitch 1.02 rounds to step 20, the same chunk as pitch 1.0; the lowest step is 1, so the
    // ratio below cannot be zero through pitch.
    int step = std::max(1, static_cast<int>(std::lround(pitch / kPitchStep)));
    auto key = std::make_pair(clip.get(), step);
    auto it = chunks_.find(key);
    if (it != chunks_.end()) return it->second.chunk;
    Converted c;
    // Holding the clip keeps its address from being reused by another clip, which would then match
    // this cache key.
    c.clip = clip;
    // Resampled to the device rate; a higher pitch walks through the clip faster.
    double ratio = static_cast<double>(clip->frequency) / rate_ * step * kPitchStep;
    std::size_t frames = static_cast<std::size_t>(clip->samples.size() / ratio);
    c.frames.resize(frames * 2);
    for (std::size_t i = 0; i < frames; ++i) {
        // With a ratio of 0.5, output frame 3 reads position 1.5, halfway between samples 1 and 2.
        // Past the last sample the index is held at the end.
        double at = i * ratio;
        std::size_t k = static_cast<std::size_t>(at);
        float a = clip->samples[std::min(k, clip->samples.size() - 1)];
        float b = clip->samples[std::min(k + 1, clip->samples.size() - 1)];
        float v = std::clamp(a + (b - a) * static_cast<float>(at - k), -1.0f, 1.0f);
        c.frames[i * 2] = c.frames[i * 2 + 1] = static_cast<short>(v * 32767.0f);
    }
    // The mixer does not copy these samples, so the chunk points into c.frames. Moving c into the
    // map keeps the vector's heap buffer, and with it the pointer, valid.
    c.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(c.frames.data()),
                                static_cast<Uint32>(c.frames.size() * sizeof(short)));
    if (!c.chunk) return nullptr;
    return chunks_.emplace(key, std::move(c)).first->second.chunk;
}

int SdlMixerOutput::Start(const std::shared_ptr<const AudioClip>& clip, float volume, float pitch,
                          bool loop) {
    if (!clip || clip->samples.empty()) return 0;
    Mix_Chunk* chunk = ChunkFor(clip, pitch);
    if (!chunk) return 0;
    int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0) return 0;  // every channel busy: this sound is skipped
    Mix_Volume(channel, static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
    int voice = ++lastVoice_;
    voices_[voice] = {channel, chunk};
    // Takes the channel over from whichever voice had it before, which ChannelOf then reports as
    // gone.
    channelVoice_[channel] = voice;
    return voice;
}

int SdlMixerOutput::ChannelOf(int voice) const {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return -1;
    int channel = it->second.channel;
    auto owner = channelVoice_.find(channel);
    bool same =
        owner != channelVoice_.end() && owner->second == voice && Mix_GetChunk(channel) == it->second.chunk;
    // Mix_Playing also counts paused channels, so a paused voice keeps its channel.
    return same && Mix_Playing(channel) ? channel : -1;
}

void SdlMixerOutput::SetVolume(int voice, float volume) {
    int channel = ChannelOf(voice);
    if (channel >= 0)
        Mix_Volume(channel, static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
}

void SdlMixerOutput::Stop(int voice) {
    int channel = ChannelOf(voice);
    if (channel >= 0) Mix_HaltChannel(channel);
    // Erased even when the sound has already ended, so finished voices do not pile up once their
    // owner stops them.
    voices_.erase(voice);
}

void SdlMixerOutput::SetMasterVolume(float volume) {
    Mix_MasterVolume(static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
}

void SdlMixerOutput::SetPaused(bool paused) {
    if (paused)
        Mix_Pause(-1);
    else
        Mix_Resume(-1);
}

}  // namespace stel

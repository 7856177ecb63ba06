#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/audio/AudioClip.h"
#include "engine/audio/SoundSynth.h"
#include "engine/audio/sdl/SdlMixerOutput.h"

namespace stel {
namespace {

// SDL's dummy driver mixes into nothing, so the device code runs with no sound card and no noise.
TEST(SdlMixerOutput, PlaysStopsAndCopesWithTheDummyDevice) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::unique_ptr<AudioOutput> out = SdlMixerOutput::Open();
    ASSERT_TRUE(out);
    auto tone = std::make_shared<AudioClip>("tone", SoundSynth::Tone(440.0f, 0.3f, 0.01f, 0.1f));
    auto hum = std::make_shared<AudioClip>("hum", SoundSynth::Tone(110.0f, 0.5f, 0.01f, 0.4f));
    int a = out->Start(tone, 1.0f, 0.5f, false);
    int b = out->Start(hum, 0.5f, 1.0f, true);
    EXPECT_GT(a, 0);
    EXPECT_GT(b, a);
    out->SetVolume(b, 0.2f);
    out->SetMasterVolume(0.0f);
    out->SetPaused(true);
    out->SetPaused(false);
    out->Stop(b);
    out->Stop(b);  // twice is harmless
    out->Stop(12345);
    EXPECT_EQ(out->Start(nullptr, 1.0f, 1.0f, false), 0);
}

TEST(SdlMixerOutput, NoDeviceMeansNoOutputRatherThanAFailure) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    EXPECT_FALSE(SdlMixerOutput::Open());
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

}  // namespace
}  // namespace stel

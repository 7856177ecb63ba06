/*
 * Checks what an AudioSource asks of the audio output, using a recorder in place of a sound
 * device. The fixture hands the recorder to the AudioSystem and keeps a plain pointer to it; the
 * tests then play, stop or disable the source, run frames and read the recorded voices. Changes to
 * volume, mute and the listener's master level are checked after a frame has run.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "tests/support/Harness.h"
#include "tests/support/RecordingAudioOutput.h"

namespace stel {
namespace {

// A silent clip: what a source does depends on the clip's name and length alone.
std::shared_ptr<const AudioClip> Clip(const std::string& name, float seconds) {
    // The length follows from the sample count at 44100 a second, so 0.5 s needs 22050 samples.
    return std::make_shared<AudioClip>(name,
                                       std::vector<float>(static_cast<std::size_t>(seconds * 44100), 0.0f));
}

using testing::RecordingOutput;

class AudioSourceTest : public ::testing::Test {
public:
    // Time and the listener's volume are static and outlast a test, so they are reset here and
    // again in the destructor.
    AudioSourceTest() {
        Time::Reset();
        AudioListener::volume = 1.0f;
        auto recorder = std::make_unique<RecordingOutput>();
        // The pointer is taken before the move below gives the recorder away; it is valid only as
        // long as the audio system keeps that output.
        out = recorder.get();
        h.engine.GetSystem<AudioSystem>().SetOutput(std::move(recorder));
        source = GameObject::Create("Hud")->AddComponent<AudioSource>();
        source->playOnAwake = false;
    }
    ~AudioSourceTest() override {
        AudioListener::volume = 1.0f;
        Time::Reset();
    }
    testing::Harness h;
    RecordingOutput* out;
    AudioSource* source;
};

TEST_F(AudioSourceTest, AClipPlaysForItsLengthInRealTimeWhateverTheTimeScale) {
    source->clip = Clip("win", 1.2f);
    source->volume = 0.5f;
    Time::timeScale = 0.5f;
    source->Play();
    ASSERT_EQ(out->voices.size(), 1u);
    // Voices are looked up by the number given at their start, counting from 1, so the first sound
    // is voice 1.
    EXPECT_EQ(out->voices[1].clip, "win");
    EXPECT_FLOAT_EQ(out->voices[1].volume, 0.5f);
    EXPECT_TRUE(source->isPlaying());
    h.RunFor(source->clip->length() - 0.1f);
    EXPECT_TRUE(source->isPlaying());
    // This makes 1.3 s of real time, past the clip's 1.2 s. At half time scale only 0.65 s of game
    // time has gone by, so a clip timed by that would still be playing.
    h.RunFor(0.2f);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(out->voices[1].stopped);
}

TEST_F(AudioSourceTest, ALoopKeepsPlayingUntilStoppedOrDisabled) {
    source->clip = Clip("coins", 0.8f);
    source->loop = true;
    source->Play();
    h.RunFor(3.0f);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_TRUE(out->voices[1].loop);
    source->SetEnabled(false);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(out->sounding(), 0);
}

TEST_F(AudioSourceTest, EnablingASourceThatPlaysOnAwakeStartsItsClipOnceSetUp) {
    source->clip = Clip("coins", 0.8f);
    source->playOnAwake = true;
    source->SetEnabled(false);
    // The source was already enabled when it was added, before it had a clip, so it is switched
    // off and on to go through enabling again.
    source->SetEnabled(true);
    h.Frame();
    EXPECT_TRUE(source->isPlaying());
    // Asking to play again the same frame restarts rather than doubling the sound.
    source->Play();
    h.Frame();
    EXPECT_EQ(out->sounding(), 1);
}

TEST_F(AudioSourceTest, OneShotsLayerOverTheClipAndStopEndsThemAll) {
    source->clip = Clip("coins", 0.8f);
    source->loop = true;
    source->Play();
    source->PlayOneShot(Clip("count_3", 0.35f), 0.5f);
    source->PlayOneShot(Clip("miss", 0.5f));
    // The looping clip is voice 1 and the one-shots are voices 2 and 3, each with its own volume
    // and end.
    EXPECT_EQ(out->sounding(), 3);
    EXPECT_FLOAT_EQ(out->voices[2].volume, 0.5f);
    h.RunFor(1.0f);  // both one-shots are shorter than a second
    EXPECT_EQ(out->sounding(), 1);
    source->PlayOneShot(Clip("shot", 0.6f));
    source->Stop();
    EXPECT_EQ(out->sounding(), 0);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, VolumeAndMuteFollowWhilePlayingAndTheListenerSetsTheMaster) {
    source->clip = Clip("coins", 0.8f);
    source->loop = true;
    source->Play();
    source->volume = 0.25f;
    h.Frame();
    EXPECT_FLOAT_EQ(out->voices[1].volume, 0.25f);
    // Muting sends 0 to the voice without stopping it and leaves the source's own volume at 0.25.
    source->mute = true;
    h.Frame();
    EXPECT_FLOAT_EQ(out->voices[1].volume, 0.0f);
    AudioListener::volume = 0.0f;  // the sound setting switched off
    h.Frame();
    EXPECT_FLOAT_EQ(out->master, 0.0f);
    AudioListener::volume = 1.0f;
    h.Frame();
    EXPECT_FLOAT_EQ(out->master, 1.0f);
}

}  // namespace
}  // namespace stel

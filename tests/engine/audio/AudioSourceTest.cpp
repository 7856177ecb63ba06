#include <gtest/gtest.h>

#include <map>

#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "tests/support/Harness.h"

namespace stel {
namespace {

// An output that remembers what it was asked to play.
struct RecordingOutput : AudioOutput {
    struct Voice {
        std::string clip;
        float volume, pitch;
        bool loop, stopped = false;
    };
    std::map<int, Voice> voices;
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
};

class AudioSourceTest : public ::testing::Test {
public:
    AudioSourceTest() {
        Time::Reset();
        AudioListener::volume = 1.0f;
        auto recorder = std::make_unique<RecordingOutput>();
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
    source->clip = AudioClips::Get("win");
    source->volume = 0.5f;
    Time::timeScale = 0.5f;
    source->Play();
    ASSERT_EQ(out->voices.size(), 1u);
    EXPECT_EQ(out->voices[1].clip, "win");
    EXPECT_FLOAT_EQ(out->voices[1].volume, 0.5f);
    EXPECT_TRUE(source->isPlaying());
    h.RunFor(source->clip->length() - 0.1f);
    EXPECT_TRUE(source->isPlaying());
    h.RunFor(0.2f);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(out->voices[1].stopped);
}

TEST_F(AudioSourceTest, ALoopKeepsPlayingUntilStoppedOrDisabled) {
    source->clip = AudioClips::Get("coins");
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
    source->clip = AudioClips::Get("coins");
    source->playOnAwake = true;
    source->SetEnabled(false);
    source->SetEnabled(true);
    h.Frame();
    EXPECT_TRUE(source->isPlaying());
    // Asking to play again the same frame restarts rather than doubling the sound.
    source->Play();
    h.Frame();
    EXPECT_EQ(out->sounding(), 1);
}

TEST_F(AudioSourceTest, OneShotsLayerOverTheClipAndStopEndsThemAll) {
    source->clip = AudioClips::Get("coins");
    source->loop = true;
    source->Play();
    source->PlayOneShot(AudioClips::Get("count_3"), 0.5f);
    source->PlayOneShot(AudioClips::Get("miss"));
    EXPECT_EQ(out->sounding(), 3);
    EXPECT_FLOAT_EQ(out->voices[2].volume, 0.5f);
    h.RunFor(1.0f);  // both one-shots are shorter than a second
    EXPECT_EQ(out->sounding(), 1);
    source->PlayOneShot(AudioClips::Get("shot"));
    source->Stop();
    EXPECT_EQ(out->sounding(), 0);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, VolumeAndMuteFollowWhilePlayingAndTheListenerSetsTheMaster) {
    source->clip = AudioClips::Get("coins");
    source->loop = true;
    source->Play();
    source->volume = 0.25f;
    h.Frame();
    EXPECT_FLOAT_EQ(out->voices[1].volume, 0.25f);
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

TEST(AudioClips, EveryNamedSoundIsMadeAndNoneClips) {
    for (const char* name : {"shot", "miss", "coins", "win", "lose", "go", "pop", "type", "hit", "click"}) {
        auto clip = AudioClips::Get(name);
        ASSERT_TRUE(clip) << name;
        EXPECT_EQ(clip->name, name);
        EXPECT_GT(clip->length(), 0.02f) << name;
        for (float s : clip->samples)
            ASSERT_LE(std::fabs(s), 1.0f) << name;
    }
    EXPECT_FALSE(AudioClips::Get("nope"));
    EXPECT_EQ(AudioClips::Get("shot"), AudioClips::Get("shot"));
}

TEST(AudioClips, CountingClipsRiseInPitchWithThePoints) {
    auto clips = AudioClips::CountingClips();
    ASSERT_EQ(clips.size(), 10u);
    auto crossings = [](const AudioClip& c) {
        int n = 0;
        for (std::size_t i = 1; i < c.samples.size(); ++i)
            n += (c.samples[i - 1] < 0) != (c.samples[i] < 0);
        return n;
    };
    for (std::size_t k = 1; k < clips.size(); ++k) {
        ASSERT_TRUE(clips[k]);
        EXPECT_GT(crossings(*clips[k]), crossings(*clips[k - 1])) << "count_" << k + 1;
    }
}

}  // namespace
}  // namespace stel

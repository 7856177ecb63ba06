/*
 * Drives a tween runner through an engine ticked in fixed frames and checks what its callbacks
 * report. A test plays settings, lets some seconds pass, then reads the last value and the log of
 * start and complete calls. Delay, time scale, looping, pausing, owners and callbacks that start
 * further tweens are covered this way. The clock is shared static state, so the fixture resets it
 * around each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/TweenRunner.h"

namespace stel {
namespace {

class TweenRunnerTest : public ::testing::Test {
public:
    TweenRunnerTest() { Time::Reset(); }
    // A test may leave the time scale changed, so the clock is put back for whatever runs next.
    ~TweenRunnerTest() override { Time::Reset(); }

    // Frames of 1/50 s, exact in binary steps of the clock.
    void Seconds(float s) {
        // Adding 0.5 before the cast rounds to the nearest frame, so a product just under a whole
        // number loses no frame: 0.6 s gives 30.
        for (int i = 0, n = static_cast<int>(s * 50 + 0.5f); i < n; ++i)
            engine.Tick(0.02f);
    }
    TweenSettings Recording(float duration) {
        TweenSettings settings;
        settings.duration = duration;
        // The callbacks capture the fixture and write to its log and value, so they must not run
        // after it is gone.
        settings.onStart = [this] { log.push_back("start"); };
        settings.onUpdate = [this](float v) { value = v; };
        settings.onComplete = [this] { log.push_back("complete"); };
        return settings;
    }

    Engine engine;
    // Members are initialised in declaration order, so the engine has to stay declared above this
    // reference.
    TweenRunner& runner = engine.GetSystem<TweenRunner>();
    std::vector<std::string> log;
    // Lies outside the default run from 0 to 1, which tells an untouched value from an updated
    // one.
    float value = -1.0f;
};

TEST_F(TweenRunnerTest, WaitsItsDelayThenRunsItsCourseOnce) {
    TweenSettings settings = Recording(1.0f);
    settings.from = 10;
    settings.to = 20;
    settings.delay = 0.5f;
    TweenId id = runner.Play(settings);
    // 24 frames, one short of the 25 that make up the delay.
    Seconds(0.48f);
    EXPECT_TRUE(log.empty());
    Seconds(0.52f);  // half a second into the run
    EXPECT_NEAR(value, 15.0f, 0.01f);
    // 1.6 s in all, past the end at 0.5 + 1.0 s; the last update must deliver the target exactly.
    Seconds(0.6f);
    EXPECT_EQ(value, 20.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"start", "complete"}));
    EXPECT_FALSE(runner.IsAlive(id));
    EXPECT_EQ(runner.count(), 0);
}

TEST_F(TweenRunnerTest, GameTimeTweensSlowWithTheTimeScaleAndRealTimeOnesDoNot) {
    float real = 0;
    TweenSettings scaled = Recording(1.0f);
    TweenSettings unscaled;
    unscaled.ignoreTimeScale = true;
    unscaled.onUpdate = [&](float v) { real = v; };
    runner.Play(scaled);
    runner.Play(unscaled);
    Time::timeScale = 0.5f;
    Seconds(1.0f);
    // 50 frames at half scale are 0.5 s of game time, while the unscaled tween has reached its
    // end.
    EXPECT_NEAR(value, 0.5f, 0.01f);
    EXPECT_EQ(real, 1.0f);
}

TEST_F(TweenRunnerTest, PingPongRunsBackAndForthCompletingEachRun) {
    TweenSettings settings = Recording(1.0f);
    settings.loop = LoopType::pingPong;
    TweenId id = runner.Play(settings);
    Seconds(1.5f);
    EXPECT_NEAR(value, 0.5f, 0.01f);  // on the way back
    // 2.4 s in all is two full runs and 0.4 s of a third. Each finished run logs a completion, but
    // the start is logged once.
    Seconds(0.9f);
    EXPECT_NEAR(value, 0.4f, 0.01f);  // forward again, keeping its pace
    EXPECT_EQ(log, (std::vector<std::string>{"start", "complete", "complete"}));
    EXPECT_TRUE(runner.IsAlive(id));
}

TEST_F(TweenRunnerTest, PausedTweensHoldAndAKillCanCompleteThem) {
    TweenId id = runner.Play(Recording(1.0f));
    Seconds(0.2f);
    runner.Pause(id);
    Seconds(1.0f);
    EXPECT_NEAR(value, 0.2f, 0.01f);
    EXPECT_TRUE(runner.IsPaused(id));
    runner.Resume(id);
    Seconds(0.2f);
    EXPECT_NEAR(value, 0.4f, 0.01f);
    // Passing true jumps to the end value and fires onComplete before the call returns, so no tick
    // is needed.
    runner.Kill(id, true);
    EXPECT_EQ(value, 1.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"start", "complete"}));
}

TEST_F(TweenRunnerTest, AnOwnersTweenWaitsWhileItIsInactiveAndEndsWithIt) {
    GameObject* go = GameObject::Create("owner");
    TweenSettings settings = Recording(1.0f);
    settings.owner = go;
    runner.Play(settings);
    Seconds(0.2f);
    go->SetActive(false);
    Seconds(0.5f);
    EXPECT_NEAR(value, 0.2f, 0.01f);
    go->SetActive(true);
    Seconds(0.2f);
    EXPECT_NEAR(value, 0.4f, 0.01f);
    Object::Destroy(go);
    Seconds(1.0f);
    // The tolerance leaves room for one more 0.02 step after the destroy call; the log shows that
    // no completion follows.
    EXPECT_NEAR(value, 0.4f, 0.03f);
    EXPECT_EQ(log, (std::vector<std::string>{"start"}));
    EXPECT_EQ(runner.count(), 0);
}

TEST_F(TweenRunnerTest, CallbacksMayStartAndKillTweens) {
    TweenId second = 0;
    TweenSettings first = Recording(0.1f);
    // Replaces the recorded onComplete, so the first tween logs its start but no "complete". The
    // new tween is played from inside the callback, and 0.3 s covers both runs of 0.1 s.
    first.onComplete = [&] {
        TweenSettings next;
        next.duration = 0.1f;
        next.onComplete = [&] { log.push_back("second"); };
        second = runner.Play(next);
    };
    TweenId id = runner.Play(first);
    Seconds(0.3f);
    EXPECT_EQ(log, (std::vector<std::string>{"start", "second"}));
    EXPECT_FALSE(runner.IsAlive(id));
    EXPECT_FALSE(runner.IsAlive(second));
}

}  // namespace
}  // namespace stel

/*
 * Runs a tween through an engine in fixed ticks and checks its values and the order of its
 * callbacks. A recording subclass logs each start and end with its direction and keeps the latest
 * value, which the tests compare at chosen times.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/GlideTween.h"

namespace stel {
namespace {

struct Recorder : GlideTween {
    std::vector<std::string> log;
    // Outside the 0 to 1 range, so it shows that no update has come yet.
    float value = -1;
    void OnTweenStart(bool forward) override { log.push_back(forward ? "start>" : "start<"); }
    void OnTweenUpdate(float v) override { value = v; }
    void OnTweenComplete(bool forward) override { log.push_back(forward ? "end>" : "end<"); }
};

class GlideTweenTest : public ::testing::Test {
public:
    GlideTweenTest() { Time::Reset(); }
    // Runs 50 ticks of 0.02 s per second. Adding 0.5 rounds the count, since a product such as
    // 0.7f * 50 may land just under 35 and lose a tick.
    void Seconds(float s) {
        for (int i = 0, n = static_cast<int>(s * 50 + 0.5f); i < n; ++i)
            engine.Tick(0.02f);
    }
    // The object is inactive while the fields are set, so the tween is enabled with its final
    // settings and not with the defaults.
    Recorder* Make(bool autoPlay, bool isReverse) {
        GameObject* go = GameObject::Create("glide");
        go->SetActive(false);
        auto* r = go->AddComponent<Recorder>();
        r->autoPlay = autoPlay;
        r->isReverse = isReverse;
        r->tweenTime = 0.5f;
        r->waitTime = 0.2f;
        r->reverseWaitTime = 1.0f;
        go->SetActive(true);
        return r;
    }
    Engine engine;
};

TEST_F(GlideTweenTest, PlaysForwardWhenEnabledAndReverseAfterItsWait) {
    Recorder* r = Make(true, true);
    Seconds(0.8f);
    // A wait of 0.2 s and a run of 0.5 s end at 0.7 s, so by 0.8 s the value rests at 1.
    EXPECT_EQ(r->value, 1.0f);
    Seconds(0.7f);  // reverse began at 1.0 s, waited 0.2 s and ran 0.3 s of 0.5 s
    EXPECT_NEAR(r->value, 0.4f, 0.01f);
    Seconds(0.3f);
    EXPECT_EQ(r->value, 0.0f);
    EXPECT_EQ(r->log, (std::vector<std::string>{"start>", "end>", "start<", "end<"}));
}

TEST_F(GlideTweenTest, WithoutAutoPlayWaitsToBeToldAndPausesWithItsObject) {
    Recorder* r = Make(false, false);
    Seconds(1.0f);
    EXPECT_TRUE(r->log.empty());
    r->PlayForward();
    Seconds(0.4f);
    // Of the 0.4 s, 0.2 s go to the wait and 0.2 s to the run: 0.2 / 0.5 = 0.4.
    EXPECT_NEAR(r->value, 0.4f, 0.01f);
    r->gameObject()->SetActive(false);
    Seconds(1.0f);
    // A full second passes, enough to finish the run, yet the value holds because the object is
    // inactive.
    EXPECT_NEAR(r->value, 0.4f, 0.01f);
    r->Pause();
    EXPECT_FALSE(r->isPlaying());
}

}  // namespace
}  // namespace stel

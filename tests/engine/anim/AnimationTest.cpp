/*
 * Checks how Animation moves clips through time: when events fire, how clips end, loop, pause and
 * replace one another, and how a fade blends two poses. The event tests put a listener and an
 * Animation on the same object, run frames through the harness and read the times the listener
 * noted. The fade tests use samplers that write a fixed pose, so the leg's position shows directly
 * how far the fade has come.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationEventHandlers.h"
#include "engine/core/Time.h"
#include "tests/support/Harness.h"

namespace stel {
namespace {

// Answers the bullet camera's event and one that switches clips.
struct CameraEvents : MonoBehaviour, AnimationEventHandlers {
    // One entry per call, holding the scaled game time, so a test can check both how often and
    // when the event came.
    std::vector<float> speedUpTimes;
    // A clip's event carries only a name, so each handler is registered under the exact string the
    // clips use.
    CameraEvents() {
        RegisterAnimationEvent("OnSpeedUPAnimation", &CameraEvents::OnSpeedUPAnimation);
        RegisterAnimationEvent("SwitchClip", &CameraEvents::SwitchClip);
    }
    void OnSpeedUPAnimation() { speedUpTimes.push_back(Time::time); }
    // Calls Play from inside an event, while the Animation is still working through the old clip's
    // frame.
    void SwitchClip() { GetComponent<Animation>()->Play("other"); }
};

AnimationClip Clip(const std::string& name, float length, std::vector<AnimationEvent> events = {},
                   WrapMode wrap = WrapMode::Once) {
    AnimationClip clip;
    clip.name = name;
    clip.length = length;
    clip.wrapMode = wrap;
    clip.events = std::move(events);
    return clip;
}

class AnimationTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameObject* go = GameObject::Create("hit camera");
        events = go->AddComponent<CameraEvents>();
        animation = go->AddComponent<Animation>();
        // With automatic playing off, each test picks the moment its clip starts and can add more
        // clips first.
        animation->playAutomatically = false;
        animation->AddClip(Clip("approach", 2.0f, {{0.75f, "OnSpeedUPAnimation"}}));
    }
    // Runs frames of 0.05 s until realSeconds have passed.
    void Run(float realSeconds) { h.RunFor(realSeconds, 20.0f); }
    testing::Harness h;
    CameraEvents* events = nullptr;
    Animation* animation = nullptr;
};

TEST_F(AnimationTest, EventFiresOnceAtItsTimeInScaledTime) {
    Time::timeScale = 0.5f;
    ASSERT_TRUE(animation->Play("approach"));
    Run(1.45f);  // 0.725 s of clip time
    EXPECT_TRUE(events->speedUpTimes.empty());
    Run(0.1f);
    ASSERT_EQ(events->speedUpTimes.size(), 1u);
    // Each frame adds 0.05 * 0.5 = 0.025 s of scaled time, so the handler can only note whole
    // steps: the event set at 0.75 is seen at 31 * 0.025 = 0.775.
    EXPECT_NEAR(events->speedUpTimes[0], 0.775f, 1e-3f);
    // Runs well past the clip's 2 s to show that a clip played once does not raise its event
    // again.
    Run(5.0f);
    EXPECT_EQ(events->speedUpTimes.size(), 1u);
}

TEST_F(AnimationTest, ClipEndsAfterItsLengthAndSpeedTwoHalvesIt) {
    struct Case {
        float speed, endsAfter;
    };
    for (Case c : {Case{1.0f, 2.0f}, Case{2.0f, 1.0f}}) {
        SCOPED_TRACE(c.speed);
        animation->speed = c.speed;
        ASSERT_TRUE(animation->Play("approach"));
        // The two checks stand 0.1 s before and 0.05 s after the expected end, so 1.9 s and 2.05 s
        // at speed 1, and 0.9 s and 1.05 s at speed 2.
        Run(c.endsAfter - 0.1f);
        EXPECT_TRUE(animation->isPlaying());
        EXPECT_TRUE(animation->IsPlaying("approach"));
        Run(0.15f);
        EXPECT_FALSE(animation->isPlaying());
    }
}

TEST_F(AnimationTest, LoopingClipRaisesItsEventEveryRound) {
    animation->AddClip(Clip("sway", 1.0f, {{0.0f, "OnSpeedUPAnimation"}}, WrapMode::Loop));
    animation->Play("sway");
    Run(3.2f);
    EXPECT_EQ(events->speedUpTimes.size(), 4u);  // at 0, 1, 2 and 3
    EXPECT_TRUE(animation->isPlaying());
}

TEST_F(AnimationTest, HandlerThatSwitchesClipsCutsTheOldClipsLaterEvents) {
    animation->AddClip(Clip("first", 1.0f, {{0.1f, "SwitchClip"}, {0.2f, "OnSpeedUPAnimation"}}));
    animation->AddClip(Clip("other", 1.0f));
    animation->Play("first");
    // A single 0.3 s frame covers both events, at 0.1 and 0.2, so the second would fire too if the
    // switch did not cut off the rest of the old clip.
    h.Frame(0.3f);
    EXPECT_TRUE(animation->IsPlaying("other"));
    EXPECT_TRUE(events->speedUpTimes.empty());
}

TEST_F(AnimationTest, DisabledAnimationPausesAndAMissingHandlerIsReported) {
    animation->AddClip(Clip("orphan", 1.0f, {{0.5f, "NobodyListens"}}));
    animation->Play("orphan");
    // Disabling holds the clip at time 0 but keeps it as the playing one, so after enabling, 0.6 s
    // is enough to reach the event at 0.5.
    animation->SetEnabled(false);
    Run(2.0f);
    EXPECT_TRUE(animation->isPlaying());
    EXPECT_FLOAT_EQ(animation->time(), 0.0f);
    animation->SetEnabled(true);
    Run(0.6f);
    EXPECT_EQ(h.log.Count("AnimationEvent 'NobodyListens' has no receiver! Are you missing a component?"), 1);
    EXPECT_FALSE(animation->Play("missing"));
}

TEST_F(AnimationTest, CopyPlaysItsDefaultClipAndAnswersOnItsOwnBehalf) {
    GameObject* tmpl = GameObject::CreateTemplate("camera template");
    auto* tmplEvents = tmpl->AddComponent<CameraEvents>();
    tmpl->AddComponent<Animation>()->AddClip(Clip("approach", 1.0f, {{0.25f, "OnSpeedUPAnimation"}}));
    // Nothing calls Play here: the copy starts its clip by itself, and the event must reach the
    // listener on the copy, not the one on the template.
    GameObject* copy = GameObject::Instantiate(tmpl);
    Run(0.5f);
    EXPECT_EQ(copy->GetComponent<CameraEvents>()->speedUpTimes.size(), 1u);
    EXPECT_TRUE(tmplEvents->speedUpTimes.empty());
}

}  // namespace
}  // namespace stel

namespace stel {
namespace {

// A leg that a "Run" clip swings forward and an "Idle" clip holds straight down.
class CrossFadeTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameObject* body = GameObject::Create("body");
        leg = GameObject::Create("leg")->transform();
        leg->SetParent(body->transform(), false);
        animation = body->AddComponent<Animation>();
        animation->playAutomatically = false;
        AnimationClip run = Clip("Run", 1.0f, {}, WrapMode::Loop);
        // The sampler ignores the time it is given. Run holds z at 1 and Idle holds y at -1, so
        // the blend at each moment can be worked out by hand.
        run.sampler = [this](GameObject&, float) { leg->SetLocalPosition({0.0f, 0.0f, 1.0f}); };
        AnimationClip idle = Clip("Idle", 1.0f, {}, WrapMode::Loop);
        idle.sampler = [this](GameObject&, float) { leg->SetLocalPosition({0.0f, -1.0f, 0.0f}); };
        animation->AddClip(run);
        animation->AddClip(idle);
        animation->Play("Idle");
        // A frame has to pass for Idle's pose to reach the leg, because the fade starts from
        // wherever the leg stands.
        h.Frame(0.1f);
    }
    testing::Harness h;
    Transform* leg = nullptr;
    Animation* animation = nullptr;
};

TEST_F(CrossFadeTest, ThePoseMovesFromWhereItWasToTheNewClipOverTheFade) {
    ASSERT_TRUE(animation->CrossFade("Run", 0.4f));
    // 0.1 s of a 0.4 s fade is a quarter of the way: z rises from 0 to 0.25 and y from -1 to
    // -0.75.
    h.Frame(0.1f);
    EXPECT_TRUE(animation->isFading());
    const Vector3 quarter = leg->localPosition();
    EXPECT_NEAR(quarter.z, 0.25f, 1e-4f);
    EXPECT_NEAR(quarter.y, -0.75f, 1e-4f);
    h.Frame(0.1f);
    EXPECT_NEAR(leg->localPosition().z, 0.5f, 1e-4f) << "halfway there";
    // This brings the fade to its full 0.4 s, after which the pose is exactly Run's, with no trace
    // of Idle left.
    h.Frame(0.2f);
    EXPECT_FALSE(animation->isFading());
    EXPECT_EQ(leg->localPosition(), (Vector3{0.0f, 0.0f, 1.0f}));
    EXPECT_TRUE(animation->IsPlaying("Run"));
}

TEST_F(CrossFadeTest, FadingToTheClipAlreadyPlayingOrToNoClipKeepsThePose) {
    // Fading to the clip already playing counts as success but starts no fade, while an unknown
    // name returns false and leaves the current clip running.
    EXPECT_TRUE(animation->CrossFade("Idle", 0.4f));
    EXPECT_FALSE(animation->isFading());
    EXPECT_FALSE(animation->CrossFade("Fly", 0.4f));
    EXPECT_TRUE(animation->IsPlaying("Idle"));
    h.Frame(0.1f);
    EXPECT_EQ(leg->localPosition(), (Vector3{0.0f, -1.0f, 0.0f}));
}

}  // namespace
}  // namespace stel

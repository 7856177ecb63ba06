/*
 * Exercises an Animator as a state machine: parameters are stored, triggers drive transitions,
 * speed and enabling govern time, and an arm's bone chain follows a copied object. The fixture's
 * moving state writes its clip time into the object's x, so the tests read playing time as a
 * position after running frames.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "tests/support/Harness.h"

namespace stel {
namespace {

class AnimatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        animator = GameObject::Create("target")->AddComponent<Animator>();
        AnimationClip move;
        move.length = 2.0f;
        move.wrapMode = WrapMode::Loop;
        // The clip loops at 2 s, but the tests that read x stay below that, so x equals the time
        // played without wrapping.
        move.sampler = [](GameObject& go, float t) { go.transform()->SetPosition({t, 0, 0}); };
        animator->AddState("Move", move);
        AnimationClip idle;
        idle.length = 1.0f;
        animator->AddState("Idle", idle);
    }
    float X() const { return animator->transform()->position().x; }
    testing::Harness h;
    Animator* animator = nullptr;
};

TEST_F(AnimatorTest, ParametersKeepTheirValuesAndDefaultToZero) {
    EXPECT_EQ(animator->GetInteger("Level"), 0);
    EXPECT_FALSE(animator->GetBool("Walk"));
    animator->SetInteger("Level", 3);
    animator->SetFloat("Blend", 0.25f);
    animator->SetBool("Walk", true);
    animator->SetTrigger("Hit");
    EXPECT_EQ(animator->GetInteger("Level"), 3);
    EXPECT_FLOAT_EQ(animator->GetFloat("Blend"), 0.25f);
    EXPECT_TRUE(animator->GetBool("Walk"));
    EXPECT_TRUE(animator->GetTrigger("Hit"));
    // GetTrigger above leaves the trigger set; ConsumeTrigger reads and clears it in one step, so
    // the second call finds nothing.
    EXPECT_TRUE(animator->ConsumeTrigger("Hit"));
    EXPECT_FALSE(animator->ConsumeTrigger("Hit"));
}

TEST_F(AnimatorTest, SpeedScalesAndDisablingFreezesTheMotion) {
    h.Frame(0.1f);
    EXPECT_TRUE(animator->IsInState("Move"));  // the first state is the default
    animator->speed = 0.5f;
    h.RunFor(1.0f, 10.0f);
    // 0.1 s at speed 1 plus 1 s at speed 0.5 gives 0.6. The disabled second adds nothing, and 0.1
    // s at speed 2 then adds 0.2 to make 0.8.
    EXPECT_NEAR(X(), 0.1f + 0.5f, 1e-4f);
    animator->SetEnabled(false);
    h.RunFor(1.0f, 10.0f);
    EXPECT_NEAR(X(), 0.6f, 1e-4f);
    animator->SetEnabled(true);
    animator->speed = 2.0f;
    h.Frame(0.1f);
    EXPECT_NEAR(X(), 0.8f, 1e-4f);
}

TEST_F(AnimatorTest, PlayAndTransitionsChangeState) {
    // The condition consumes the trigger instead of just reading it, so one Stop causes one
    // transition and is gone afterwards.
    animator->AddTransition("Move", "Idle", [](Animator& a) { return a.ConsumeTrigger("Stop"); });
    h.Frame(0.1f);
    animator->SetTrigger("Stop");
    h.Frame(0.1f);
    EXPECT_TRUE(animator->IsInState("Idle"));
    EXPECT_FALSE(animator->GetTrigger("Stop"));
    // The 0.5 is a fraction of the clip, not seconds: half of 2 s is 1.0, and the next 0.1 s frame
    // brings x to 1.1.
    animator->Play("Move", 0.5f);
    h.Frame(0.1f);
    EXPECT_TRUE(animator->IsInState("Move"));
    EXPECT_NEAR(X(), 1.1f, 1e-4f);
    // An unknown state is logged and leaves the current state playing.
    animator->Play("Jump");
    EXPECT_TRUE(animator->IsInState("Move"));
    EXPECT_TRUE(h.log.Contains("Animator.Play: State could not be found"));
}

// A copy of an object with its arm keeps the hand goal and its weights on the copy's own bones, so a
// template's IK works in every copy and leaves the template's bones alone.
TEST_F(AnimatorTest, ACopiedObjectsAnimatorBendsTheCopysOwnArm) {
    GameObject* rig = animator->gameObject();
    Transform* upper = GameObject::Create("Upper")->transform();
    upper->SetParent(rig->transform(), false);
    Transform* lower = GameObject::Create("Lower")->transform();
    lower->SetParent(upper, false);
    lower->SetLocalPosition({1, 0, 0});
    Transform* end = GameObject::Create("End")->transform();
    end->SetParent(lower, false);
    end->SetLocalPosition({1, 0, 0});
    // The chain and weight are set before copying, since the copy is to carry them over.
    animator->SetIKChain(AvatarIKGoal::RightHand, upper, lower, end);
    animator->SetIKPositionWeight(AvatarIKGoal::RightHand, 0.5f);
    GameObject* copy = GameObject::Instantiate(rig);
    const IKGoal& goal = copy->GetComponent<Animator>()->GetIKGoal(AvatarIKGoal::RightHand);
    EXPECT_FLOAT_EQ(goal.positionWeight, 0.5f);
    ASSERT_TRUE(goal.chain.upper && goal.chain.lower && goal.chain.end);
    // Climbing from the copy's hand bone must end at the copy itself; a chain still pointing at
    // the original bones would end at rig.
    EXPECT_EQ(goal.chain.end->gameObject()->transform()->root(), copy->transform());
    EXPECT_NE(goal.chain.upper.get(), upper);
}

}  // namespace
}  // namespace stel

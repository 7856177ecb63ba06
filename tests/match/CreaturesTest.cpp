// The creature that wanders, the ragdoll that falls, and hands that reach their targets, the rival's
// on its rifle among them.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Rigidbody.h"
#include "match/PlayerInputController.h"
#include "match/creatures/AnimationIK.h"
#include "match/creatures/Enemy.h"
#include "match/creatures/RagDollController.h"
#include "match/scene/ShooterBody.h"
#include "match/scene/ShooterTemplates.h"
#include "tests/support/Harness.h"

namespace stel {
namespace {

// Builds small scenes by hand, steps them with the Harness and measures where bodies and hands end
// up. Floor and Creature supply the ground and the walker for the Enemy tests, while the ragdoll
// test calls its controller directly and runs no frame. The IK tests need frames, since
// AnimationIK's goals move the hands of an Animator only as the scene runs. Positions are compared
// in world space, with tolerances where motion or solving adds error.
GameObject* Floor() {
    GameObject* floor = GameObject::Create("Floor");
    // A cube 1 m thick centred at -0.5 has its top face at y = 0.
    floor->transform()->SetPosition({0.0f, -0.5f, 0.0f});
    floor->transform()->SetLocalScale({60.0f, 1.0f, 60.0f});
    floor->AddComponent<BoxCollider>();
    return floor;
}

Enemy* Creature(Vector3 at) {
    GameObject* go = GameObject::Create("Deer");
    go->transform()->SetPosition(at);
    auto* walker = go->AddComponent<CharacterController>();
    // With a height of 1.4 the feet are 0.7 below the centre, so a creature placed at y = 0.7
    // starts standing on the floor.
    walker->height = 1.4f;
    walker->radius = 0.4f;
    auto* enemy = go->AddComponent<Enemy>();
    enemy->PatolDistance = 4.0f;
    return enemy;
}

TEST(EnemyTest, ItThinksAgainWhenItsTimeRunsOutAndWandersItsOwnPatch) {
    // The seed fixes the random draws, so the think time and the targets repeat from run to run.
    testing::Harness game(4);
    Floor();
    Enemy* deer = Creature({10.0f, 0.7f, 20.0f});
    // The first frame lets the enemy draw its think time and target, which the checks below read.
    game.Frame();
    EXPECT_GE(deer->timethink, deer->AiDelayMin);
    EXPECT_LE(deer->timethink, deer->AiDelayMax);
    const Vector3 first = deer->targetPosition;
    // With PatolDistance at 4 the target's x must lie in 6 to 14 and its z in 16 to 24.
    EXPECT_LE(std::fabs(first.x - 10.0f), 4.0f);
    EXPECT_LE(std::fabs(first.z - 20.0f), 4.0f);
    // The remaining time is read before the run starts; the extra 0.1 s carries it past zero so
    // that a new target is drawn.
    game.RunFor(deer->timethink + 0.1f);
    EXPECT_NE(deer->targetPosition, first);
    game.RunFor(20.0f);
    EXPECT_TRUE(deer->isGrounded);
    EXPECT_NEAR(deer->transform()->position().y, 0.7f, 0.1f) << "it stays on the floor";
    // The limit is 6 and not 4, which leaves 2 m for overshooting a target at the edge of the
    // patch.
    EXPECT_LT(std::fabs(deer->transform()->position().x - 10.0f), 6.0f);
}

TEST(EnemyTest, WithNothingBelowItFalls) {
    testing::Harness game;
    Enemy* deer = Creature({0.0f, 20.0f, 0.0f});
    // At 9.81 m/s² half a second of free fall covers about 1.2 m, enough to pass below 19.
    game.RunFor(0.5f);
    EXPECT_FALSE(deer->isGrounded);
    EXPECT_LT(deer->fallvelocity, 0.0f);
    EXPECT_LT(deer->transform()->position().y, 19.0f);
}

TEST(RagDollControllerTest, PartsAreHeldTriggersUntilLetGoThenSolidBodies) {
    testing::Harness game;
    GameObject* body = GameObject::Create("Body");
    auto* controller = body->AddComponent<RagDollController>();
    // Switched off so that only the direct calls below change the parts.
    controller->SetEnabled(false);
    GameObject* arm = GameObject::Create("Arm");
    // The arm is never handed to the controller; being a child of the body is what brings it
    // within reach of the calls below.
    arm->transform()->SetParent(body->transform(), false);
    auto* armCollider = arm->AddComponent<BoxCollider>();
    auto* armBody = arm->AddComponent<Rigidbody>();
    // A trigger blocks nothing and a kinematic body ignores forces, so held parts neither push the
    // scene nor fall out of their pose.
    controller->ActivateRagdollParts(false);
    EXPECT_TRUE(armCollider->isTrigger);
    EXPECT_TRUE(armBody->isKinematic);
    controller->RagdollIn();
    EXPECT_FALSE(armCollider->isTrigger);
    EXPECT_FALSE(armBody->isKinematic);
    // Applied after RagdollIn, once the arm is no longer kinematic and can be carried by its
    // velocity.
    controller->ApplyVelocity({0.0f, 3.0f, 0.0f});
    EXPECT_EQ(armBody->velocity(), (Vector3{0.0f, 3.0f, 0.0f}));
}

// An arm of two 1 m bones along x, asked to reach a point 1.5 m away above the shoulder.
TEST(AnimationIKTest, AnActiveHandReachesItsTargetAndAnInactiveOneStaysPut) {
    testing::Harness game;
    GameObject* rig = GameObject::Create("Rig");
    auto* animator = rig->AddComponent<Animator>();
    Transform* shoulder = GameObject::Create("Shoulder")->transform();
    shoulder->SetParent(rig->transform(), false);
    Transform* elbow = GameObject::Create("Elbow")->transform();
    elbow->SetParent(shoulder, false);
    elbow->SetLocalPosition({1.0f, 0.0f, 0.0f});
    Transform* hand = GameObject::Create("Hand")->transform();
    hand->SetParent(elbow, false);
    hand->SetLocalPosition({1.0f, 0.0f, 0.0f});
    elbow->SetLocalEulerAngles({0.0f, 0.0f, 10.0f});  // bent a little, so the bend has a side
    animator->SetIKChain(AvatarIKGoal::LeftHand, shoulder, elbow, hand);
    GameObject* grip = GameObject::Create("Grip");
    // The distance is sqrt(0.81 + 1.44) = 1.5, inside the arm's full reach of 2 m, so the hand can
    // arrive exactly.
    grip->transform()->SetPosition({0.9f, 1.2f, 0.0f});
    auto* ik = rig->AddComponent<AnimationIK>();
    // The first point serves the left hand. The empty second one shows that a missing target does
    // not disturb the other hand.
    ik->IKPoints = {Ref<Transform>(grip->transform()), Ref<Transform>()};

    const Vector3 before = hand->position();
    game.Frame();
    EXPECT_EQ(hand->position(), before) << "off: the animation keeps the hands";
    ik->ikActive = true;
    game.Frame();
    EXPECT_LT((hand->position() - grip->transform()->position()).magnitude(), 1e-3f);
    // The solver may only turn the joints; stretching a bone would also reach the grip but would
    // fail here.
    EXPECT_NEAR((elbow->position() - shoulder->position()).magnitude(), 1.0f, 1e-4f)
        << "bones keep their length";
    EXPECT_FLOAT_EQ(animator->GetIKGoal(AvatarIKGoal::LeftHand).positionWeight, 1.0f);
    // The weight goes to 1 for the right hand as well, even though its target is empty.
    EXPECT_FLOAT_EQ(animator->GetIKGoal(AvatarIKGoal::RightHand).positionWeight, 1.0f);
}

// The rival's body breathes in its aiming clip; the IK pass keeps both hands on the shouldered rifle
// through the whole breath, and without it the breath carries them off.
TEST(AnimationIKTest, TheRivalsHandsHoldItsRifleThroughEveryBreath) {
    testing::Harness game;
    GameObject* shooter = GameObject::Instantiate(ShooterTemplates::Shooter(1, 3));
    GameObject* body = shooter->GetComponent<PlayerInputController>()->tpsSceneObject.get();
    ASSERT_NE(body, nullptr);
    auto* ik = body->GetComponent<AnimationIK>();
    auto* animator = body->GetComponent<Animator>();
    ASSERT_TRUE(ik && animator);
    // Components on an inactive object get no updates, so neither the clip nor the IK would run.
    body->SetActive(true);
    const struct {
        AvatarIKGoal goal;
        Vector3 grip;
    } hands[] = {{AvatarIKGoal::LeftHand, ShooterBody::Forend}, {AvatarIKGoal::RightHand, ShooterBody::Grip}};
    // Both figures are maxima over both hands and a whole breath: the held pass must stay small at
    // its worst, and the loose pass must become large at least once.
    float worstHeld = 0.0f, widestLoose = 0.0f;
    for (bool active : {true, false}) {
        ik->ikActive = active;
        // Played again for each pass, so that both measure the same clip and differ only in the
        // IK.
        animator->Play("Aim");
        // A quarter breath is the highest lift; step through one whole breath.
        for (float t = 0.0f; t < ShooterBody::BreathSeconds; t += ShooterBody::BreathSeconds / 16.0f) {
            game.RunFor(ShooterBody::BreathSeconds / 16.0f);
            for (const auto& hand : hands) {
                // The grips are given in the body's own space and must be converted before they
                // are compared with the hand's world position.
                const Vector3 goal = body->transform()->TransformPoint(hand.grip);
                const float off = (animator->GetIKGoal(hand.goal).chain.end->position() - goal).magnitude();
                if (active)
                    worstHeld = std::max(worstHeld, off);
                else
                    widestLoose = std::max(widestLoose, off);
            }
        }
    }
    EXPECT_LT(worstHeld, 0.005f) << "a hand left the rifle";
    EXPECT_GT(widestLoose, 0.015f) << "the breath never moved the hands: the IK pass is not tested";
}

}  // namespace
}  // namespace stel

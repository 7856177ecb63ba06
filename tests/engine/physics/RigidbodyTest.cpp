/*
 * Runs bodies through simulated time above a fixed ground and compares their motion with
 * hand-worked formulas. Each test creates its bodies, sets mode, forces or constraints, then
 * advances the harness, either by one step or by RunFor with a length in seconds and a rate of 50
 * frames a second. That rate gives frames of 0.02 s, the same length as the fixed step. Results
 * are read back through the transform and the velocity.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "tests/engine/physics/PhysicsScene.h"
#include "tests/support/Harness.h"

namespace stel {
namespace {

using testing::MakeBall;
using testing::MakeBox;

class RigidbodyTest : public ::testing::Test {
protected:
    // The ground is centred half its height below zero, so its top is at y = 0 and a ball of
    // radius 0.5 comes to rest at y = 0.5.
    void SetUp() override { MakeBox("ground", {0, -0.5f, 0}, {20, 1, 20}); }
    // One fixed step of 0.02 s.
    void Step() { h.Frame(Time::fixedDeltaTime); }
    testing::Harness h;
};

TEST_F(RigidbodyTest, FallsUnderGravityAndLands) {
    Rigidbody* ball = MakeBall("ball", {0, 5, 0});
    h.RunFor(0.5f, 50.0f);
    // Free fall for 0.5 s covers 0.5 * 9.81 * 0.25 = 1.23, leaving the ball near 3.77. The
    // tolerance leaves room for the error of stepping.
    EXPECT_NEAR(ball->transform()->position().y, 5.0f - 0.5f * 9.81f * 0.25f, 0.1f);
    EXPECT_LT(ball->velocity().y, -4.0f);
    // The drop of 4.5 to the ground takes about 0.96 s, so this leaves about two seconds to
    // settle.
    h.RunFor(3.0f, 50.0f);
    EXPECT_NEAR(ball->transform()->position().y, 0.5f, 0.03f);
    EXPECT_NEAR(ball->velocity().magnitude(), 0.0f, 0.05f);
}

TEST_F(RigidbodyTest, HalfTimeScaleSlowsTheFall) {
    Rigidbody* ball = MakeBall("ball", {0, 5, 0});
    Time::timeScale = 0.5f;
    h.RunFor(0.5f, 50.0f);
    // Half a second at half scale is 0.25 s of simulation, and 0.25 squared is 0.0625: a fall of
    // about 0.31.
    EXPECT_NEAR(ball->transform()->position().y, 5.0f - 0.5f * 9.81f * 0.0625f, 0.05f);
}

TEST_F(RigidbodyTest, KinematicHoldsStillUntilSwitchedToDynamic) {
    Rigidbody* ball = MakeBall("ball", {0, 5, 0});
    ball->isKinematic = true;
    h.RunFor(1.0f, 50.0f);
    EXPECT_FLOAT_EQ(ball->transform()->position().y, 5.0f);
    // Moved by code, it stays where it was put.
    ball->transform()->SetPosition({2, 6, 0});
    h.RunFor(0.2f, 50.0f);
    EXPECT_FLOAT_EQ(ball->transform()->position().y, 6.0f);

    ball->isKinematic = false;
    h.RunFor(0.5f, 50.0f);
    // The fall starts from the new place at y = 6 and covers about 1.23, ending near 4.77; x = 2
    // shows that the body did not go back to where it was created.
    EXPECT_LT(ball->transform()->position().y, 5.0f);
    EXPECT_NEAR(ball->transform()->position().x, 2.0f, 1e-3f);
    ball->isKinematic = true;
    float frozenAt = ball->transform()->position().y;
    h.RunFor(0.5f, 50.0f);
    // The ball was falling when it was switched, and that speed must not carry it further.
    EXPECT_FLOAT_EQ(ball->transform()->position().y, frozenAt);
}

struct ForceCase {
    ForceMode mode;
    Vector3 force;
    float expectedSpeed;  // after one step, for a body of mass 2
};

TEST_F(RigidbodyTest, ForceModesChangeVelocityAsTheirUnitsSay) {
    // With mass 2 and a step of 0.02 s: the impulse gives 2 / 2 = 1, the velocity change ignores
    // mass and gives 2, the force gives 100 / 2 * 0.02 = 1, and the acceleration gives 50 * 0.02 =
    // 1.
    const ForceCase cases[] = {
        {ForceMode::Impulse, {2, 0, 0}, 1.0f},
        {ForceMode::VelocityChange, {2, 0, 0}, 2.0f},
        {ForceMode::Force, {100, 0, 0}, 1.0f},
        {ForceMode::Acceleration, {50, 0, 0}, 1.0f},
    };
    for (const ForceCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        Rigidbody* ball = MakeBall("ball", {0, 10, 0});
        ball->mass = 2.0f;
        ball->useGravity = false;
        ball->AddForce(c.force, c.mode);
        Step();
        EXPECT_NEAR(ball->velocity().x, c.expectedSpeed, 1e-3f);
        // The step moves the body with its new velocity. Using the old one would leave x at 0,
        // which the tolerance would not accept.
        EXPECT_NEAR(ball->transform()->position().x, c.expectedSpeed * Time::fixedDeltaTime, 1e-3f);
        // The next ball is created at the same point and would overlap this one.
        Object::DestroyImmediate(ball->gameObject());
    }
}

TEST_F(RigidbodyTest, ExplosionPushesAwayWithinItsRadiusOnly) {
    Rigidbody* near = MakeBall("near", {3, 10, 0});
    Rigidbody* far = MakeBall("far", {30, 10, 0});
    near->useGravity = far->useGravity = false;
    for (Rigidbody* rb : {near, far})
        rb->AddExplosionForce(10.0f, {0, 10, 0}, 10.0f, 0.0f, ForceMode::Impulse);
    Step();
    // The push falls off linearly with distance to the body's centre: 10 * (1 - 3 / 10) = 7 for a
    // mass of 1.
    EXPECT_NEAR(near->velocity().x, 7.0f, 1e-3f);
    EXPECT_NEAR(near->velocity().y, 0.0f, 1e-3f);
    EXPECT_EQ(far->velocity(), Vector3::zero());
}

TEST_F(RigidbodyTest, DragSlowsTheBodyByItsRatePerSecond) {
    Rigidbody* ball = MakeBall("ball", {0, 10, 0});
    ball->useGravity = false;
    ball->drag = 1.0f;
    ball->SetVelocity({10, 0, 0});
    h.RunFor(1.0f, 50.0f);
    // The exact decay gives 3.68. The tolerance also admits a factor of 1 - 0.02 per step, which
    // gives 3.64 after 50 steps.
    EXPECT_NEAR(ball->velocity().x, 10.0f * std::exp(-1.0f), 0.05f);
}

TEST_F(RigidbodyTest, FrozenAxesDoNotMove) {
    Rigidbody* ball = MakeBall("ball", {0, 5, 0});
    // Gravity stays on and a strong torque is applied below, so both frozen parts are really
    // pushed against.
    ball->constraints = RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation;
    ball->SetVelocity({1, 0, 0});
    ball->AddTorque({0, 0, 50}, ForceMode::Impulse);
    h.RunFor(0.5f, 50.0f);
    EXPECT_FLOAT_EQ(ball->transform()->position().y, 5.0f);
    EXPECT_NEAR(ball->transform()->position().x, 0.5f, 0.01f);
    EXPECT_LT(Quaternion::Angle(ball->transform()->rotation(), Quaternion::identity()), 0.01f);
}

TEST_F(RigidbodyTest, TeleportedTransformAndMovePositionAreFollowed) {
    Rigidbody* ball = MakeBall("ball", {0, 5, 0});
    h.RunFor(0.2f, 50.0f);
    ball->transform()->SetPosition({4, 8, 0});
    Step();
    EXPECT_NEAR(ball->transform()->position().x, 4.0f, 1e-3f);
    // One step of falling from 8 loses only a few hundredths; a body that ignored the teleport
    // would still be below 5.
    EXPECT_GT(ball->transform()->position().y, 7.5f);

    ball->isKinematic = true;
    ball->MovePosition({-3, 2, 0});
    EXPECT_NEAR(ball->transform()->position().x, 4.0f, 1e-3f);  // not before the step
    Step();
    EXPECT_NEAR(ball->transform()->position().x, -3.0f, 1e-3f);
}

TEST_F(RigidbodyTest, CopiedBodyStartsWhereItsCopyIsPlaced) {
    GameObject* tmpl = GameObject::CreateTemplate("crate");
    tmpl->AddComponent<BoxCollider>();
    tmpl->AddComponent<Rigidbody>()->mass = 3.0f;
    // Time passes before the copy is made, so a template that took part in the simulation would
    // have fallen from its place.
    h.RunFor(0.5f, 50.0f);
    GameObject* copy = GameObject::Instantiate(tmpl, {0, 3, 0}, Quaternion::identity());
    EXPECT_EQ(tmpl->transform()->position(), Vector3::zero());
    h.RunFor(2.0f, 50.0f);
    EXPECT_NEAR(copy->transform()->position().y, 0.5f, 0.03f);
    EXPECT_FLOAT_EQ(copy->GetComponent<Rigidbody>()->mass, 3.0f);
}

}  // namespace
}  // namespace stel

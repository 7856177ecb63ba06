// The props that move by themselves: sine paths, pendulum swings, thrown bottles that come back.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "match/props/AutoMoveAndRotate.h"
#include "match/props/ReuseBottle.h"
#include "match/props/ReverseMovement.h"
#include "match/props/Rotator.h"
#include "match/props/SinWaveMover.h"
#include "match/props/ThrowBottles.h"
#include "match/props/parentnull.h"
#include "tests/support/Harness.h"

namespace stel {
namespace {

// How long after the first frame a mover left its centre.
float StartDelay(testing::Harness& game, SinWaveMover* mover) {
    // Four seconds of frames at 60 a second, enough for the longest wait of 4 * 0.75 = 3 s.
    for (int frame = 1; frame <= 60 * 4; ++frame) {
        game.Frame();
        if (mover->isStart) return frame / 60.0f;
    }
    // A mover that never starts gives -1, which fails the caller's lower bound of one step.
    return -1.0f;
}

TEST(SinWaveMoverTest, NeighboursStartAtDifferentMomentsThenFollowTheirOwnPeriod) {
    testing::Harness game(3);  // a seed whose two draws differ
    SinWaveMover* movers[2] = {};
    for (int i = 0; i < 2; ++i) {
        GameObject* target = GameObject::Create("Target");
        target->transform()->SetLocalPosition({2.0f * i, 1.5f, 50.0f});
        movers[i] = target->AddComponent<SinWaveMover>();
        movers[i]->m_amplitude = 0.5f;
        // The periods are 2 s and 4 s, so a mover using its neighbour's period would be caught.
        movers[i]->m_period = 2.0f + 2.0f * i;
    }
    float started[2] = {-1.0f, -1.0f};
    // Both movers are watched in the same frames. Calling StartDelay for one after the other would
    // run the second past its start and give a wrong time.
    for (int frame = 1; frame <= 60 * 4; ++frame) {
        game.Frame();
        for (int i = 0; i < 2; ++i)
            if (started[i] < 0.0f && movers[i]->isStart) started[i] = frame / 60.0f;
    }
    ASSERT_GT(started[0], 0.0f);
    ASSERT_GT(started[1], 0.0f);
    EXPECT_NE(started[0], started[1]);
    // Each phase runs at 360 degrees a period, and the height follows it.
    for (SinWaveMover* m : movers) {
        // Read inside the loop, because the half second run for the first mover carries the second
        // one on as well.
        const float before = m->m_degrees;
        game.RunFor(0.5f);
        // Half a second is 90 degrees for the 2 s period and 45 for the 4 s one. Adding 360 before
        // fmod covers a phase that wrapped: from 350 to 80 is -270, which becomes 90.
        EXPECT_NEAR(std::fmod(m->m_degrees - before + 360.0f, 360.0f), 0.5f * 360.0f / m->m_period, 1.0f);
        EXPECT_NEAR(m->transform()->localPosition().y, 1.5f + 0.5f * std::sin(m->m_degrees * Mathf::Deg2Rad),
                    1e-4f);
        EXPECT_FLOAT_EQ(m->transform()->localPosition().x, m->m_centerPosition.x);
    }
}

TEST(SinWaveMoverTest, TheStartWaitsZeroPointSevenFiveSecondsTimesOneToFour) {
    // Each seed gets a fresh Harness, so the delays are drawn independently of one another.
    for (std::uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        testing::Harness game(seed);
        auto* mover = GameObject::Create("Target")->AddComponent<SinWaveMover>();
        const float delay = StartDelay(game, mover);
        const float steps = delay / 0.75f;
        // A start after 2.25 s gives 3 steps. The tolerance of 0.05 steps is 0.0375 s, a little
        // over two frames, as a start is only seen at the end of a frame.
        EXPECT_NEAR(steps, std::round(steps), 0.05f) << seed;
        EXPECT_GE(std::round(steps), 1.0f);
        EXPECT_LE(std::round(steps), 4.0f);
    }
}

TEST(RotatorTest, SwingsEitherWayAboutItsZAxis) {
    testing::Harness game;
    auto* swing = GameObject::Create("Pivot")->AddComponent<Rotator>();
    swing->Angle = 12.0f;
    swing->Period = 0.5f;
    // Period divides the time inside the sine, so it is not the length of a swing: the peak comes
    // at 0.5 * pi / 2 = 0.79 s and a full cycle takes about 3.14 s.
    game.RunFor(0.5f * Mathf::PI / 2.0f);  // a quarter of a swing
    EXPECT_NEAR(swing->transform()->localRotation().eulerAngles().z, 12.0f, 0.3f);
    game.RunFor(0.5f * Mathf::PI);
    const float z = swing->transform()->localRotation().eulerAngles().z;
    // Euler angles are reported from 0 to 360, so -12 reads as 348 and has to be brought back.
    EXPECT_NEAR(z > 180.0f ? z - 360.0f : z, -12.0f, 0.3f);
}

TEST(ReverseMovementTest, AReversColliderTurnsTheRotationBack) {
    testing::Harness game;
    GameObject* prop = GameObject::Create("Prop");
    auto* spin = prop->AddComponent<AutoMoveAndRotate>();
    spin->rotateDegreesPerSecond = {0.0f, 30.0f, -5.0f};
    auto* reverse = prop->AddComponent<ReverseMovement>();
    reverse->autoMoveAndRotate = spin;
    GameObject* wall = GameObject::Create("Wall");
    // The contact is made by hand and passed straight to the handler, so no physics step is
    // needed.
    Collision touch;
    touch.gameObject = wall;
    reverse->OnCollisionEnter(touch);
    EXPECT_EQ(spin->rotateDegreesPerSecond, (Vector3{0.0f, 30.0f, -5.0f}));
    // The tag has to match letter for letter; the untagged touch above left the rotation alone.
    wall->tag = "ReversCollider";
    reverse->OnCollisionEnter(touch);
    EXPECT_EQ(spin->rotateDegreesPerSecond, (Vector3{0.0f, -30.0f, 5.0f}));
}

TEST(ThrowBottlesTest, ABottleThatLandsComesBackAndIsThrownAgain) {
    testing::Harness game;
    GameObject* ground = GameObject::Create("Ground");
    ground->transform()->SetPosition({0.0f, -0.5f, 0.0f});
    ground->transform()->SetLocalScale({40.0f, 1.0f, 40.0f});
    ground->AddComponent<BoxCollider>();

    GameObject* thrower = GameObject::Create("Thrower");
    thrower->transform()->SetPosition({0.0f, 1.0f, 0.0f});
    // A pitch of -60 tips forward upwards and the yaw of 90 turns it to +x, so the throw points
    // along about (0.5, 0.87, 0).
    thrower->transform()->SetEulerAngles({-60.0f, 90.0f, 0.0f});  // up and to the right
    // The thrower stays inactive until its list holds the bottle, so it cannot begin with nothing
    // to throw.
    thrower->SetActive(false);
    auto* throws = thrower->AddComponent<ThrowBottles>();
    throws->bulletSpeed = 400.0f;
    throws->RandomValue = 0.0f;
    GameObject* bottle = GameObject::Create("Bottle");
    bottle->AddComponent<BoxCollider>();
    auto* body = bottle->AddComponent<Rigidbody>();
    body->isKinematic = true;
    // This link lets the bottle put itself back into the thrower's list after landing.
    bottle->AddComponent<ReuseBottle>()->bottlesList = throws;
    bottle->SetActive(false);
    throws->bottles.emplace_back(body);
    thrower->SetActive(true);

    ASSERT_TRUE(game.RunUntil([&] { return bottle->activeSelf(); }, 1.5f)) << "thrown after timeToThrow";
    EXPECT_TRUE(throws->isDone);
    float highest = 0.0f;
    ASSERT_TRUE(game.RunUntil(
        [&] {
            // The peak has to be gathered during the flight, as the final position only tells
            // where the bottle came down.
            highest = std::max(highest, bottle->transform()->position().y);
            return !bottle->activeSelf();
        },
        5.0f))
        << "it lands and goes back";
    EXPECT_GT(highest, 2.0f);
    EXPECT_GT(bottle->transform()->position().x, 1.0f) << "thrown along the thrower's forward";
    // Exactly one entry: the bottle is back in the list and was not added twice.
    ASSERT_EQ(throws->bottles.size(), 1u);
    ASSERT_TRUE(game.RunUntil([&] { return bottle->activeSelf(); }, throws->timeToThrow + 0.1f))
        << "thrown again within timeToThrow of coming back";
}

TEST(ParentNullTest, LeavesItsParentWhereItStands) {
    testing::Harness game;
    GameObject* parent = GameObject::Create("Parent");
    parent->transform()->SetPosition({3.0f, 0.0f, 0.0f});
    // An inactive parent keeps parentnull from running until the child has been placed.
    parent->SetActive(false);
    GameObject* child = GameObject::Create("Child");
    child->transform()->SetParent(parent->transform(), false);
    child->transform()->SetLocalPosition({1.0f, 2.0f, 0.0f});
    child->AddComponent<parentnull>();
    // Activation alone triggers the detaching; no frame is run before the checks.
    parent->SetActive(true);
    EXPECT_EQ(child->transform()->parent(), nullptr);
    // The world position is kept, 3 + 1 = 4 along x. Keeping the local one would have moved the
    // child to (1, 2, 0).
    EXPECT_EQ(child->transform()->position(), (Vector3{4.0f, 2.0f, 0.0f}));
}

}  // namespace
}  // namespace stel

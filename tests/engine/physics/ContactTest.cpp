/*
 * Tests the collision and trigger callbacks raised by the physics step. The fixture lays a static
 * ground and puts a ContactRecorder on it; tests add boxes, balls and more recorders, play frames
 * at the rate of the fixed step and compare the counts. Both sides of a contact are told, so many
 * checks look at both recorders. Moves, switches and changes of kind are noticed only by a later
 * step, so frames have to run between a change and its check.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Time.h"
#include "engine/physics/Collision.h"
#include "tests/engine/physics/PhysicsScene.h"
#include "tests/support/Harness.h"

namespace stel {
namespace {

using testing::MakeBall;
using testing::MakeBox;

// Counts enters and exits apart for collisions and triggers, so a contact reported twice or as the
// wrong kind shows up.
struct ContactRecorder : MonoBehaviour {
    int collisionEnters = 0, collisionExits = 0, triggerEnters = 0, triggerExits = 0;
    Collision lastEnter;
    Collider* lastTrigger = nullptr;
    bool destroyOtherOnEnter = false;
    void OnCollisionEnter(const Collision& c) override {
        ++collisionEnters;
        // Kept by value so the contact can be examined after the callback has returned. The
        // pointers in it are good only as long as the objects they name.
        lastEnter = c;
        // Destroys the other side while the step is still reporting its contacts, the hardest
        // moment for the code that delivers them.
        if (destroyOtherOnEnter) DestroyImmediate(c.gameObject);
    }
    void OnCollisionExit(const Collision&) override { ++collisionExits; }
    void OnTriggerEnter(Collider* other) override {
        ++triggerEnters;
        lastTrigger = other;
    }
    void OnTriggerExit(Collider*) override { ++triggerExits; }
};

class ContactTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Centred at -0.5 and 1 high, so its top lies at y = 0 and resting heights can be read off
        // directly.
        ground = MakeBox("ground", {0, -0.5f, 0}, {20, 1, 20});
        groundLog = ground->AddComponent<ContactRecorder>();
    }
    testing::Harness h;
    GameObject* ground = nullptr;
    ContactRecorder* groundLog = nullptr;
};

TEST_F(ContactTest, LandingRaisesOneEnterOnBothSidesWithTheContact) {
    Rigidbody* ball = MakeBall("ball", {0, 4.5f, 0});
    auto* ballLog = ball->gameObject()->AddComponent<ContactRecorder>();
    h.RunFor(3.0f, 50.0f);
    EXPECT_EQ(ballLog->collisionEnters, 1);
    EXPECT_EQ(groundLog->collisionEnters, 1);
    EXPECT_EQ(ballLog->collisionExits, 0);

    const Collision& c = ballLog->lastEnter;
    EXPECT_EQ(c.collider, ground->GetComponent<Collider>());
    EXPECT_EQ(c.gameObject, ground);
    // Seen from the ball, the other side is the ground, which has no body of its own.
    EXPECT_EQ(c.rigidbody, nullptr);
    // Must hold before GetContact(0) is called below.
    ASSERT_GT(c.contactCount(), 0);
    EXPECT_NEAR(c.GetContact(0).point.y, 0.0f, 0.05f);
    // The normal points towards the side being told: up for the ball and down for the ground.
    EXPECT_NEAR(c.GetContact(0).normal.y, 1.0f, 1e-3f);
    EXPECT_NEAR(groundLog->lastEnter.GetContact(0).normal.y, -1.0f, 1e-3f);
    // Dropped 4 m: about 8.9 m/s at impact.
    EXPECT_NEAR(c.relativeVelocity.magnitude(), 8.86f, 0.3f);
    EXPECT_EQ(groundLog->lastEnter.rigidbody, ball);

    // Lifted by hand; the exit is raised when the next steps find the two apart. In 0.1 s the ball
    // falls only about 5 cm, so it cannot land again.
    ball->transform()->SetPosition({0, 5, 0});
    h.RunFor(0.1f, 50.0f);
    EXPECT_EQ(ballLog->collisionExits, 1);
    EXPECT_EQ(groundLog->collisionExits, 1);
}

// More bodies touching at once than the contact pools were sized for: every landing is still heard.
TEST_F(ContactTest, ContactsBeyondThePoolsAreAllReported) {
    // Widened so that the whole grid of balls lies above it, as the fixture's ground reaches only
    // 10 to each side.
    ground->GetComponent<BoxCollider>()->size = {80, 1, 80};
    std::vector<ContactRecorder*> logs;
    for (int i = 0; i < 300; ++i) {
        // Rows of 30 with 2 m between centres, so that neighbours do not touch. For i = 299 the
        // remainder is 29 and the quotient 9, which puts the last ball at x = 23, z = -17.
        Rigidbody* ball = MakeBall("ball", {-35.0f + 2.0f * (i % 30), 1.0f, -35.0f + 2.0f * (i / 30)});
        logs.push_back(ball->gameObject()->AddComponent<ContactRecorder>());
    }
    h.RunFor(1.5f, 50.0f);
    int landed = 0;
    for (const ContactRecorder* log : logs)
        landed += log->collisionEnters >= 1;
    EXPECT_EQ(landed, 300);
    // Exactly one enter per ball, so none was lost and none was reported twice.
    EXPECT_EQ(groundLog->collisionEnters, 300);
}

TEST_F(ContactTest, TriggerReportsEnterAndExitOnceAndNeverACollision) {
    GameObject* gate = MakeBox("gate", {0, 2, 0}, {2, 2, 2});
    gate->GetComponent<Collider>()->isTrigger = true;
    auto* gateLog = gate->AddComponent<ContactRecorder>();
    Rigidbody* mover = MakeBall("mover", {-5, 2, 0});
    mover->isKinematic = true;
    auto* moverLog = mover->gameObject()->AddComponent<ContactRecorder>();
    for (int i = 0; i <= 100; ++i) {
        // Goes from x = -5 to 5 in steps of 0.1, right through the gate between -1 and 1, so one
        // enter and one exit are due.
        mover->MovePosition({-5.0f + 0.1f * i, 2, 0});
        h.Frame(Time::fixedDeltaTime);
    }
    EXPECT_EQ(gateLog->triggerEnters, 1);
    EXPECT_EQ(gateLog->triggerExits, 1);
    EXPECT_EQ(moverLog->triggerEnters, 1);
    EXPECT_EQ(moverLog->triggerExits, 1);
    EXPECT_EQ(gateLog->lastTrigger, mover->GetComponent<Collider>());
    EXPECT_EQ(moverLog->lastTrigger, gate->GetComponent<Collider>());
    // Counts cannot be negative, so a sum of zero means that neither side heard a collision.
    EXPECT_EQ(gateLog->collisionEnters + moverLog->collisionEnters, 0);
}

TEST_F(ContactTest, TriggerCarriedByABodyMeetsStaticColliders) {
    GameObject* wall = MakeBox("wall", {5, 2, 0});
    GameObject* cart = GameObject::Create("cart");
    cart->transform()->SetPosition({0, 2, 0});
    cart->AddComponent<Rigidbody>()->isKinematic = true;
    // Sits on the cart and not on the sensor: the trigger has no body of its own and reports
    // through the one it is carried by.
    auto* cartLog = cart->AddComponent<ContactRecorder>();
    GameObject* sensor = MakeBox("sensor", {0, 2, 0});
    sensor->GetComponent<Collider>()->isTrigger = true;
    // Both already stand at the same place, so the sensor ends up centred on the cart.
    sensor->transform()->SetParent(cart->transform());
    for (int i = 1; i <= 50; ++i) {
        // The last step puts the sensor at the wall's centre, still inside it, so the contact
        // begins once.
        cart->GetComponent<Rigidbody>()->MovePosition({0.1f * i, 2, 0});
        h.Frame(Time::fixedDeltaTime);
    }
    EXPECT_EQ(cartLog->triggerEnters, 1);
    EXPECT_EQ(cartLog->lastTrigger, wall->GetComponent<Collider>());
}

TEST_F(ContactTest, DisablingTheTriggerEndsTheContact) {
    GameObject* zone = MakeBox("zone", {0, 2, 0}, {4, 4, 4});
    zone->GetComponent<Collider>()->isTrigger = true;
    auto* zoneLog = zone->AddComponent<ContactRecorder>();
    Rigidbody* ball = MakeBall("ball", {0, 2, 0});
    // Without gravity the ball stays in the zone, so only switching the collider off can end the
    // contact.
    ball->useGravity = false;
    h.RunFor(0.1f, 50.0f);
    EXPECT_EQ(zoneLog->triggerEnters, 1);
    zone->GetComponent<Collider>()->SetEnabled(false);
    h.RunFor(0.1f, 50.0f);
    EXPECT_EQ(zoneLog->triggerExits, 1);
}

// A collider that has stood still for a while still changes kind the step it is made a trigger.
TEST_F(ContactTest, AStandingBoxMadeATriggerLetsTheBallThrough) {
    GameObject* shelf = MakeBox("shelf", {0, 2, 0}, {4, 0.2f, 4});
    auto* shelfLog = shelf->AddComponent<ContactRecorder>();
    Rigidbody* ball = MakeBall("ball", {0, 3, 0});
    h.RunFor(1.0f, 50.0f);
    EXPECT_EQ(shelfLog->collisionEnters, 1);
    // The ball has come to rest on the shelf, whose top is at 2.1.
    EXPECT_GT(ball->position().y, 2.0f);
    shelf->GetComponent<Collider>()->isTrigger = true;
    // A body at rest may have gone to sleep, and a sleeping one would not start to fall when its
    // support changes kind.
    ball->WakeUp();
    h.RunFor(1.0f, 50.0f);
    EXPECT_LT(ball->position().y, 1.0f);
    // On its way down the ball leaves the shelf once, now as a trigger.
    EXPECT_EQ(shelfLog->triggerExits, 1);
}

TEST_F(ContactTest, BehavioursOnTheBodyHearAboutItsChildColliders) {
    GameObject* crate = GameObject::Create("crate");
    crate->transform()->SetPosition({0, 3, 0});
    auto* body = crate->AddComponent<Rigidbody>();
    auto* crateLog = crate->AddComponent<ContactRecorder>();
    GameObject* part = MakeBox("part", {0, 3, 0});
    // With the crate as parent the part's collider belongs to the crate's body, so a landing is
    // reported to the recorders of both objects.
    part->transform()->SetParent(crate->transform());
    auto* partLog = part->AddComponent<ContactRecorder>();
    h.RunFor(2.0f, 50.0f);
    EXPECT_EQ(crateLog->collisionEnters, 1);
    EXPECT_EQ(partLog->collisionEnters, 1);
    EXPECT_EQ(groundLog->lastEnter.collider, part->GetComponent<Collider>());
    // The ground is told of the part as the collider but of the crate's body as the rigidbody.
    EXPECT_EQ(groundLog->lastEnter.rigidbody, body);
    EXPECT_NEAR(crate->transform()->position().y, 0.5f, 0.03f);
}

TEST_F(ContactTest, DestroyingTheOtherSideInTheCallbackIsSafe) {
    groundLog->destroyOtherOnEnter = true;
    Rigidbody* ball = MakeBall("ball", {0, 1.5f, 0});
    ball->gameObject()->AddComponent<ContactRecorder>();  // must not hear anything once destroyed
    // A reference that can read null is needed, because the ball is destroyed during the run and
    // its raw pointer dangles afterwards.
    Ref<GameObject> ballRef(ball->gameObject());
    h.RunFor(1.0f, 50.0f);
    EXPECT_EQ(groundLog->collisionEnters, 1);
    EXPECT_FALSE(ballRef);
    // A second ball shows that callbacks still arrive after an object was destroyed within one.
    Rigidbody* next = MakeBall("next", {0, 1.5f, 0});
    Ref<GameObject> nextRef(next->gameObject());
    h.RunFor(1.0f, 50.0f);
    EXPECT_EQ(groundLog->collisionEnters, 2);
    EXPECT_FALSE(nextRef);
}

TEST_F(ContactTest, BulletSpeedBodyDoesNotTunnelThroughAThinTarget) {
    GameObject* plate = MakeBox("plate", {0, 1, 50}, {1, 1, 0.05f});
    auto* plateLog = plate->AddComponent<ContactRecorder>();
    Rigidbody* shot = MakeBall("shot", {0, 1, 0}, 0.02f);
    shot->mass = 0.01f;
    shot->useGravity = false;
    // From z = 0 the steps would end at 48 and then 56, with the plate at 50 in between, so a
    // check of end positions alone would miss it.
    shot->SetVelocity({0, 0, 400});  // 8 m per step, 160 times the plate's thickness
    h.RunFor(0.5f, 50.0f);
    EXPECT_EQ(plateLog->collisionEnters, 1);
    // The shot was held or thrown back on the near side of the plate.
    EXPECT_LT(shot->transform()->position().z, 50.0f);
}

}  // namespace
}  // namespace stel

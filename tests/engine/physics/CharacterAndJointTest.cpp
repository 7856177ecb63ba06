#include <gtest/gtest.h>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Time.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Physics.h"
#include "tests/engine/physics/PhysicsScene.h"
#include "tests/support/Harness.h"

namespace stel {
namespace {

using testing::MakeBall;
using testing::MakeBox;

class CharacterAndJointTest : public ::testing::Test {
protected:
    void SetUp() override { MakeBox("ground", {0, -0.5f, 0}, {40, 1, 40}); }
    testing::Harness h;
};

struct Walker : MonoBehaviour {
    Vector3 speed;
    void Update() override { GetComponent<CharacterController>()->SimpleMove(speed); }
};

TEST_F(CharacterAndJointTest, CharacterFallsToTheGroundAndSlidesAlongAWall) {
    GameObject* rig = GameObject::Create("rig");
    rig->transform()->SetPosition({0, 3, 0});
    auto* controller = rig->AddComponent<CharacterController>();
    auto* walker = rig->AddComponent<Walker>();
    h.RunFor(2.0f);
    EXPECT_TRUE(controller->isGrounded());
    EXPECT_NEAR(rig->transform()->position().y, 1.0f + controller->skinWidth, 0.02f);

    // A wall across x = 3; walking into it at 45 degrees leaves only the sideways part.
    MakeBox("wall", {3.5f, 1, 0}, {1, 4, 40});
    walker->speed = {2, 0, 2};
    h.RunFor(3.0f);
    // Stopped at the wall's face (x = 3) less its radius, within a skin.
    EXPECT_LE(rig->transform()->position().x, 2.5f);
    EXPECT_GE(rig->transform()->position().x, 2.5f - controller->skinWidth - 0.01f);
    EXPECT_GT(rig->transform()->position().z, 5.0f);
    EXPECT_TRUE(controller->isGrounded());

    // Rays see the character like any collider.
    RaycastHit hit;
    Vector3 at = rig->transform()->position();
    ASSERT_TRUE(Physics::Raycast(at + Vector3{-5, 0, 0}, Vector3::right(), hit, 10.0f));
    EXPECT_EQ(hit.collider, controller);
}

TEST_F(CharacterAndJointTest, HingeKeepsTheBodyAtItsAnchorAndLetsItSwing) {
    Rigidbody* bob = MakeBall("bob", {2, 10, 0}, 0.2f);
    auto* hinge = bob->gameObject()->AddComponent<HingeJoint>();
    hinge->anchor = {-2, 0, 0};  // the pivot at (0, 10, 0)
    hinge->axis = {0, 0, 1};
    h.RunFor(0.1f, 50.0f);
    EXPECT_TRUE(hinge->IsConnected());
    float lowest = 10.0f;
    for (int i = 0; i < 100; ++i) {
        h.Frame(Time::fixedDeltaTime);
        Vector3 p = bob->transform()->position();
        EXPECT_NEAR(Vector3::Distance(p, {0, 10, 0}), 2.0f, 0.05f);
        EXPECT_NEAR(p.z, 0.0f, 1e-3f);
        lowest = std::min(lowest, p.y);
    }
    EXPECT_LT(lowest, 8.5f);

    // Destroying the connected body breaks the joint without harm.
    Rigidbody* anchorBody = MakeBall("anchor", {0, 10, 0}, 0.1f);
    anchorBody->isKinematic = true;
    hinge->connectedBody = anchorBody;
    h.RunFor(0.1f, 50.0f);
    EXPECT_TRUE(hinge->IsConnected());
    Object::Destroy(anchorBody->gameObject());
    h.RunFor(0.1f, 50.0f);
    EXPECT_TRUE(hinge->IsConnected());  // back on the world pivot
}

}  // namespace
}  // namespace stel

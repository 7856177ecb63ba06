/*
 * Casts rays at small scenes of boxes and other colliders and checks which collider answers, at
 * what distance and with which normal. Most rays run from the origin along +z at a shape centred
 * near z = 10, so the expected distance is simply the z of its front face. Between casts the tests
 * change transforms, shape fields, layers and bodies, mostly without running a frame, so a query
 * has to see the scene as it stands at the call. A frame is run where a queued Destroy has to take
 * effect or an Update has to be called.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/MonoBehaviour.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CylinderCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "tests/engine/physics/PhysicsScene.h"
#include "tests/support/Harness.h"

namespace stel {
namespace {

using testing::MakeBox;

// Each axis is compared on its own, so the tolerance bounds a component and not the length of the
// difference.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class RaycastTest : public ::testing::Test {
protected:
    // The reach of 100 lies beyond every shape placed in these tests, the farthest being at z =
    // 30, so a miss here is never a matter of range.
    bool CastForward(RaycastHit& hit, Vector3 from = Vector3::zero()) {
        return Physics::Raycast(from, Vector3::forward(), hit, 100.0f);
    }
    testing::Harness h;
};

TEST_F(RaycastTest, HitsTheNearestOfTwoWithPointNormalAndDistance) {
    // The far box is made first, so an answer that merely followed the order of creation would
    // fail.
    GameObject* far = MakeBox("far", {0, 0, 20});
    GameObject* near = MakeBox("near", {0, 0, 10});
    RaycastHit hit;
    ASSERT_TRUE(CastForward(hit));
    EXPECT_EQ(hit.collider, near->GetComponent<Collider>());
    EXPECT_EQ(hit.transform, near->transform());
    EXPECT_EQ(hit.rigidbody, nullptr);
    ExpectNear(hit.point, {0, 0, 9.5f});
    ExpectNear(hit.normal, {0, 0, -1});
    EXPECT_NEAR(hit.distance, 9.5f, 1e-3f);

    // RaycastAll is expected to sort its hits nearest first, again against the order of creation.
    auto all = Physics::RaycastAll(Vector3::zero(), Vector3::forward(), 100.0f);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].collider, near->GetComponent<Collider>());
    EXPECT_EQ(all[1].collider, far->GetComponent<Collider>());
    // The near face is at 10 - 0.5 = 9.5, so a reach of 9 stops half a unit short of it.
    EXPECT_FALSE(Physics::Raycast(Vector3::zero(), Vector3::forward(), 9.0f));
}

TEST_F(RaycastTest, MissesOnceTheColliderIsDisabledDeactivatedOrDestroyed) {
    GameObject* far = MakeBox("far", {0, 0, 20});
    GameObject* near = MakeBox("near", {0, 0, 10});
    RaycastHit hit;
    // The far box stands behind as a witness: hitting it shows that the ray passed through the
    // near one.
    near->GetComponent<Collider>()->SetEnabled(false);
    ASSERT_TRUE(CastForward(hit));
    EXPECT_EQ(hit.collider, far->GetComponent<Collider>());

    // Enabled again first, so that the inactive object alone can explain the next miss.
    near->GetComponent<Collider>()->SetEnabled(true);
    near->SetActive(false);
    ASSERT_TRUE(CastForward(hit));
    EXPECT_EQ(hit.collider, far->GetComponent<Collider>());

    // Destroy is carried out by the frame. The near box is still inactive, which leaves the ray
    // nothing to hit.
    Object::Destroy(far);
    h.Frame();
    EXPECT_FALSE(CastForward(hit));
    // The object is made active before its collider goes, so the last miss is due to the destroyed
    // component and not to inactivity.
    near->SetActive(true);
    Object::Destroy(near->GetComponent<Collider>());
    h.Frame();
    EXPECT_FALSE(CastForward(hit));
}

TEST_F(RaycastTest, FollowsTheTransformMovedRotatedAndScaledMidFrame) {
    GameObject* box = MakeBox("box", {0, 0, 10});
    RaycastHit hit;
    box->transform()->SetPosition({5, 0, 10});
    EXPECT_FALSE(CastForward(hit));
    ASSERT_TRUE(CastForward(hit, {5, 0, 0}));
    EXPECT_NEAR(hit.distance, 9.5f, 1e-3f);

    // At scale 4 the half depth grows from 0.5 to 2, and the face comes forward to 10 - 2 = 8.
    box->transform()->SetLocalScale({4, 4, 4});
    ASSERT_TRUE(CastForward(hit, {5, 0, 0}));
    EXPECT_NEAR(hit.distance, 8.0f, 1e-3f);

    box->transform()->SetLocalScale(Vector3::one());
    // Turned by 45 degrees, the box points a vertical edge at the ray. Half the diagonal of a unit
    // square is sqrt(0.5), about 0.707, so the hit is at about 9.293.
    box->transform()->SetRotation(Quaternion::Euler(0, 45, 0));
    ASSERT_TRUE(CastForward(hit, {5, 0, 0}));
    EXPECT_NEAR(hit.distance, 10.0f - std::sqrt(0.5f), 1e-3f);

    // A parent's move carries the child collider along.
    GameObject* parent = GameObject::Create("parent");
    // The parent is still at the origin here, so the box stays at x = 5; moving the parent by -5
    // then brings it back to x = 0, into the ray's way.
    box->transform()->SetParent(parent->transform());
    parent->transform()->SetPosition({-5, 0, 0});
    ASSERT_TRUE(CastForward(hit));
    EXPECT_EQ(hit.collider, box->GetComponent<Collider>());
}

// A collider that stands still is still seen at its new size and offset at the next cast.
TEST_F(RaycastTest, FollowsTheShapeResizedOrOffsetBetweenCasts) {
    auto* box = MakeBox("box", {0, 0, 10})->GetComponent<BoxCollider>();
    RaycastHit hit;
    ASSERT_TRUE(CastForward(hit));
    EXPECT_NEAR(hit.distance, 9.5f, 1e-3f);
    // The half depth becomes 1.5, which gives 10 - 1.5 = 8.5; the centre moved by -2 below then
    // gives 8 - 1.5 = 6.5.
    box->size = {3, 3, 3};
    ASSERT_TRUE(CastForward(hit));
    EXPECT_NEAR(hit.distance, 8.5f, 1e-3f);
    box->center = {0, 0, -2};
    ASSERT_TRUE(CastForward(hit));
    EXPECT_NEAR(hit.distance, 6.5f, 1e-3f);
    // With size 3 and centre x = 4 the box spans x from 2.5 to 5.5, clear of the ray at x = 0.
    box->center = {4, 0, 0};
    EXPECT_FALSE(CastForward(hit));
}

// Several moves above a collider with no cast between them all count.
TEST_F(RaycastTest, FollowsEveryMoveOfAParentBetweenCasts) {
    GameObject* parent = GameObject::Create("parent");
    MakeBox("box", {0, 0, 10})->transform()->SetParent(parent->transform());
    RaycastHit hit;
    ASSERT_TRUE(CastForward(hit));
    // Positions are absolute, so the second call replaces the first: the box ends at x = 0, z =
    // 15, with its face at 14.5.
    parent->transform()->SetPosition({5, 0, 0});
    parent->transform()->SetPosition({0, 0, 5});
    ASSERT_TRUE(CastForward(hit));
    EXPECT_NEAR(hit.distance, 14.5f, 1e-3f);
    parent->transform()->SetPosition({5, 0, 5});
    EXPECT_FALSE(CastForward(hit));
}

struct ShapeCase {
    const char* name;
    std::function<void(GameObject*)> add;
    float distance;  // of the front surface from the origin, the shape sitting at z = 10
};

TEST_F(RaycastTest, EveryShapeKindReportsItsFrontSurface) {
    const ShapeCase cases[] = {
        {"sphere", [](GameObject* go) { go->AddComponent<SphereCollider>()->radius = 0.5f; }, 9.5f},
        {"box with centre",
         [](GameObject* go) {
             // The unit box is centred at 10 - 1 = 9, so its face is at 8.5.
             go->AddComponent<BoxCollider>()->center = {0, 0, -1};
         },
         8.5f},
        {"capsule along z",
         [](GameObject* go) {
             auto* c = go->AddComponent<CapsuleCollider>();
             // Direction 2 lays the capsule along z. The height counts the round ends, so the tip
             // is at 10 - 3 / 2 = 8.5.
             c->direction = 2;
             c->height = 3.0f;
         },
         8.5f},
        {"cylinder upright", [](GameObject* go) { go->AddComponent<CylinderCollider>(); }, 9.5f},
        {"mesh quad",
         [](GameObject* go) {
             // A flat quad of two triangles, with no depth to subtract from 10. The cross product
             // of their edges points to +z, along the ray, yet the normal expected below is -z, so
             // the hit's normal faces the ray's origin.
             go->AddComponent<MeshCollider>()->SetTriangles({{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}},
                                                            {0, 1, 2, 0, 2, 3});
         },
         10.0f},
    };
    for (const ShapeCase& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* go = GameObject::Create(c.name);
        go->transform()->SetPosition({0, 0, 10});
        c.add(go);
        RaycastHit hit;
        ASSERT_TRUE(CastForward(hit));
        EXPECT_EQ(hit.collider, go->GetComponent<Collider>());
        EXPECT_NEAR(hit.distance, c.distance, 2e-3f);
        ExpectNear(hit.normal, {0, 0, -1}, 2e-3f);
        // Removed at once, since no frame runs in this loop and the next shape is put in the same
        // place.
        Object::DestroyImmediate(go);
    }
}

TEST_F(RaycastTest, LayerMaskAndTriggersFilterTheHits) {
    GameObject* far = MakeBox("far", {0, 0, 20});
    GameObject* near = MakeBox("near", {0, 0, 10});
    near->layer = 8;
    RaycastHit hit;
    // The mask has one bit per layer: this one takes every layer but 8, and the next takes 8
    // alone.
    ASSERT_TRUE(Physics::Raycast(Vector3::zero(), Vector3::forward(), hit, 100.0f, ~(1 << 8)));
    EXPECT_EQ(hit.collider, far->GetComponent<Collider>());
    ASSERT_TRUE(Physics::Raycast(Vector3::zero(), Vector3::forward(), hit, 100.0f, 1 << 8));
    EXPECT_EQ(hit.collider, near->GetComponent<Collider>());

    // CastForward passes no mask, so the default one applies, and that leaves this layer out.
    near->layer = Physics::IgnoreRaycastLayer;
    ASSERT_TRUE(CastForward(hit));
    EXPECT_EQ(hit.collider, far->GetComponent<Collider>());

    near->layer = 0;
    // A trigger is hit by default; it is passed over only when the query asks for Ignore.
    near->GetComponent<Collider>()->isTrigger = true;
    ASSERT_TRUE(CastForward(hit));
    EXPECT_EQ(hit.collider, near->GetComponent<Collider>());
    ASSERT_TRUE(Physics::Raycast(Vector3::zero(), Vector3::forward(), hit, 100.0f,
                                 Physics::DefaultRaycastLayers, QueryTriggerInteraction::Ignore));
    EXPECT_EQ(hit.collider, far->GetComponent<Collider>());
}

TEST_F(RaycastTest, ReportsTheChildColliderOfABody) {
    GameObject* target = GameObject::Create("target");
    target->transform()->SetPosition({0, 0, 10});
    auto* body = target->AddComponent<Rigidbody>();
    body->isKinematic = true;
    GameObject* outer = MakeBox("ring 1", {0, 0, 10}, {4, 4, 0.1f});
    GameObject* inner = MakeBox("ring 10", {0, 0, 9.9f}, {1, 1, 0.1f});
    // The boxes keep their world places when parented, so their faces are at 9.95 for the outer
    // and 9.85 for the inner.
    outer->transform()->SetParent(target->transform());
    inner->transform()->SetParent(target->transform());
    RaycastHit hit;
    ASSERT_TRUE(CastForward(hit));
    EXPECT_EQ(hit.collider, inner->GetComponent<Collider>());
    EXPECT_EQ(hit.rigidbody, body);
    // At x = 1.5 the ray passes the inner box, which reaches to 0.5, but still meets the outer
    // one, which reaches to 2.
    ASSERT_TRUE(CastForward(hit, {1.5f, 0, 0}));
    EXPECT_EQ(hit.collider, outer->GetComponent<Collider>());
    EXPECT_NEAR(hit.distance, 9.95f, 1e-3f);

    // The body moves by 20 and carries the inner face from 9.85 to 29.85.
    target->transform()->SetPosition({0, 0, 30});
    ASSERT_TRUE(CastForward(hit));
    EXPECT_NEAR(hit.distance, 29.85f, 1e-3f);
}

TEST_F(RaycastTest, ABodyAddedOrRemovedAboveAColliderAfterACastIsSeen) {
    GameObject* target = GameObject::Create("target");
    GameObject* ring = MakeBox("ring", {0, 0, 10});
    ring->transform()->SetParent(target->transform());
    RaycastHit hit;
    // This cast comes before any body exists, so the collider has already been seen standing alone
    // when the body is added above it.
    ASSERT_TRUE(CastForward(hit));
    EXPECT_EQ(hit.rigidbody, nullptr);
    auto* body = target->AddComponent<Rigidbody>();
    body->isKinematic = true;
    ASSERT_TRUE(CastForward(hit));
    EXPECT_EQ(hit.rigidbody, body);
    Object::Destroy(body);
    h.Frame();
    ASSERT_TRUE(CastForward(hit));
    EXPECT_EQ(hit.rigidbody, nullptr);
}

// A standing collider is kept in the world as it was; one moved while out of it, or while a body carried
// it, must stand where it now is once it stands alone again.
TEST_F(RaycastTest, AColliderMovedWhileOutOfTheWorldOrCarriedStandsWhereItIsAfter) {
    GameObject* target = GameObject::Create("target");
    GameObject* ring = MakeBox("ring", {0, 0, 10});
    ring->transform()->SetParent(target->transform());
    RaycastHit hit;
    ASSERT_TRUE(CastForward(hit));
    ring->SetActive(false);
    EXPECT_FALSE(CastForward(hit));
    ring->transform()->SetPosition({0, 0, 20});
    ring->SetActive(true);
    ASSERT_TRUE(CastForward(hit));
    EXPECT_NEAR(hit.distance, 19.5f, 1e-3f);

    auto* body = target->AddComponent<Rigidbody>();
    body->isKinematic = true;
    // Casting here lets the physics see the ring under its body before that body moves and goes.
    ASSERT_TRUE(CastForward(hit));
    // The target's move by 10 takes the ring from z = 20 to 30. No cast follows until the body is
    // gone, so the old place must not come back.
    target->transform()->SetPosition({0, 0, 10});
    Object::Destroy(body);
    h.Frame();
    ASSERT_TRUE(CastForward(hit));
    EXPECT_EQ(hit.rigidbody, nullptr);
    EXPECT_NEAR(hit.distance, 29.5f, 1e-3f);
}

// Creates a collider in its Update and casts at it at once.
struct SpawnAndCast : MonoBehaviour {
    bool hit = false;
    void Update() override {
        // Only the first Update makes the box and casts; later ones return here, and hit keeps its
        // result.
        if (GameObject::Find("spawned")) return;
        MakeBox("spawned", {0, 0, 10});
        hit = Physics::Raycast(Vector3::zero(), Vector3::forward(), 100.0f);
    }
};

TEST_F(RaycastTest, CollidersJoinMidFrameAndTemplatesStayOut) {
    GameObject* tmpl = GameObject::CreateTemplate("target template");
    tmpl->AddComponent<BoxCollider>();
    // The template is put right in the ray's way, so a miss can only mean that it is not in the
    // world.
    tmpl->transform()->SetPosition({0, 0, 10});
    EXPECT_FALSE(Physics::Raycast(Vector3::zero(), Vector3::forward(), 100.0f));
    GameObject* copy = GameObject::Instantiate(tmpl);
    RaycastHit hit;
    ASSERT_TRUE(CastForward(hit));
    EXPECT_EQ(hit.collider, copy->GetComponent<Collider>());
    // Cleared from the ray's way, so the spawner's cast can hit nothing but the box it makes
    // itself.
    Object::DestroyImmediate(copy);

    auto* spawner = GameObject::Create("spawner")->AddComponent<SpawnAndCast>();
    h.Frame();
    h.Frame();
    EXPECT_TRUE(spawner->hit);
}

}  // namespace
}  // namespace stel

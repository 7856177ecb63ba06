/*
 * Tests how objects, references, transforms and component lookups behave in a running engine. The
 * fixture gives each test its own Engine; a test then builds objects through GameObject::Create or
 * CreateTemplate, changes them and reads the result back. Destroy shows its effect only after a
 * Tick, so those tests must tick before they check, while DestroyImmediate can be checked at once.
 * Several tests read a value, change what it depends on and read it again, so the order of reads
 * and changes is itself part of what is tested.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/MonoBehaviour.h"

namespace stel {
namespace {

// Holds one reference of each sort a copy must treat differently: target is set to an object
// outside the template, part to a transform inside it. awakeCount shows whether Awake has run and
// how often.
struct Pointer : MonoBehaviour {
    Ref<GameObject> target;
    Ref<Transform> part;
    int value = 0;
    int awakeCount = 0;
    void Awake() override { ++awakeCount; }
};

class ObjectTest : public ::testing::Test {
protected:
    // Declared in the fixture so that it exists before the test body creates its first object and
    // outlives the last check.
    Engine engine;
};

TEST_F(ObjectTest, RefReadsNullOnceTargetIsDestroyed) {
    GameObject* go = GameObject::Create("target");
    auto* component = go->AddComponent<Pointer>();
    Ref<GameObject> ref = go;
    Ref<Pointer> componentRef = component;
    Object::Destroy(go);
    EXPECT_EQ(ref.get(), go);  // still there until the end of the frame
    engine.Tick(0.016f);
    EXPECT_FALSE(ref);
    // The component goes together with its object, so a reference to it reads null as well.
    EXPECT_EQ(componentRef, nullptr);
}

TEST_F(ObjectTest, DestroyingAComponentLeavesItsObject) {
    GameObject* go = GameObject::Create("holder");
    Ref<Pointer> ref = go->AddComponent<Pointer>();
    Object::Destroy(ref.get());
    engine.Tick(0.016f);
    EXPECT_FALSE(ref);
    // go is a raw pointer and may still be used here only because the component alone was
    // destroyed, not its object.
    EXPECT_EQ(go->GetComponent<Pointer>(), nullptr);
    EXPECT_NE(GameObject::Find("holder"), nullptr);
}

TEST_F(ObjectTest, InstantiateCopiesComponentsAndRewiresInnerReferences) {
    GameObject* outside = GameObject::Create("outside");
    GameObject* tmpl = GameObject::CreateTemplate("Shooter");
    GameObject* muzzle = GameObject::CreateTemplate("Muzzle");
    // Parenting one template under the other makes the muzzle part of what Instantiate copies.
    muzzle->transform()->SetParent(tmpl->transform());
    muzzle->transform()->SetLocalPosition({0, 1, 2});
    auto* p = tmpl->AddComponent<Pointer>();
    p->value = 7;
    p->target = outside;
    p->part = muzzle->transform();
    EXPECT_EQ(p->awakeCount, 0);  // templates never run

    // With no rotation the muzzle's local offset simply adds to the copy's position: (10, 0, 0) +
    // (0, 1, 2) gives the (10, 1, 2) checked below.
    GameObject* copy = GameObject::Instantiate(tmpl, Vector3{10, 0, 0}, Quaternion::identity());
    auto* cp = copy->GetComponent<Pointer>();
    ASSERT_NE(cp, nullptr);
    EXPECT_EQ(copy->name, "Shooter(Clone)");
    EXPECT_EQ(cp->value, 7);
    // No Tick has run yet, so the copy woke inside Instantiate, and only once.
    EXPECT_EQ(cp->awakeCount, 1);
    EXPECT_EQ(cp->target.get(), outside);  // outside the template: kept
    ASSERT_TRUE(cp->part);
    EXPECT_NE(cp->part.get(), muzzle->transform());  // inside: the copy's own part
    EXPECT_EQ(cp->part->parent(), copy->transform());
    EXPECT_EQ(cp->part->position(), (Vector3{10, 1, 2}));
    // Being a template is not copied along with the rest: the copy is a live object.
    EXPECT_FALSE(copy->IsTemplate());
}

TEST_F(ObjectTest, TransformHierarchyComposesPoses) {
    GameObject* parent = GameObject::Create("p");
    GameObject* child = GameObject::Create("c");
    parent->transform()->SetPosition({1, 0, 0});
    // A quarter turn about y carries local +z onto world +x, so the child's (0, 0, 1) becomes (1,
    // 0, 0), and with the parent at x = 1 it ends at x = 2.
    parent->transform()->SetRotation(Quaternion::Euler(0, 90, 0));
    // Passing false keeps the child's local pose instead of its world pose.
    child->transform()->SetParent(parent->transform(), false);
    child->transform()->SetLocalPosition({0, 0, 1});
    Vector3 p = child->transform()->position();
    EXPECT_NEAR(p.x, 2.0f, 1e-5f);
    EXPECT_NEAR(p.z, 0.0f, 1e-5f);
    child->transform()->SetParent(nullptr);
    EXPECT_NEAR(child->transform()->position().x, 2.0f, 1e-5f);  // world pose kept
}

// The world pose is kept between reads: every later move above or at a transform must still show.
TEST_F(ObjectTest, AWorldPoseReadEarlierFollowsEveryLaterMoveAbove) {
    // Three levels, so that a move of the top has to reach the leaf through an object that did not
    // move itself.
    GameObject* top = GameObject::Create("top");
    GameObject* middle = GameObject::Create("middle");
    GameObject* leaf = GameObject::Create("leaf");
    middle->transform()->SetParent(top->transform(), false);
    leaf->transform()->SetParent(middle->transform(), false);
    leaf->transform()->SetLocalPosition({0, 0, 1});
    // Each call also reads the world pose, which leaves a kept value behind for the next move to
    // outdate. Dropping a check between two moves would weaken the test.
    auto expectLeafAt = [&](Vector3 expected, const char* after) {
        Vector3 p = leaf->transform()->position();
        EXPECT_NEAR(p.x, expected.x, 1e-5f) << after;
        EXPECT_NEAR(p.y, expected.y, 1e-5f) << after;
        EXPECT_NEAR(p.z, expected.z, 1e-5f) << after;
    };
    expectLeafAt({0, 0, 1}, "start");
    top->transform()->SetLocalPosition({5, 0, 0});
    expectLeafAt({5, 0, 1}, "top moved");
    // The turn carries the leaf's offset (0, 0, 1) to (1, 0, 0), which is added to the top at x =
    // 5.
    top->transform()->Rotate({0, 90, 0});
    expectLeafAt({6, 0, 0}, "top turned");
    // The middle's scale stretches the leaf's offset from 1 to 3, so x becomes 5 + 3 = 8.
    middle->transform()->SetLocalScale({3, 3, 3});
    expectLeafAt({8, 0, 0}, "middle scaled");
    EXPECT_NEAR(leaf->transform()->lossyScale().x, 3.0f, 1e-5f);
    GameObject* other = GameObject::Create("other");
    other->transform()->SetPosition({0, 10, 0});
    // The middle keeps its local scale of 3 but loses the old top's turn, so the offset points
    // along z again: (0, 10, 0) + (0, 0, 3).
    middle->transform()->SetParent(other->transform(), false);
    expectLeafAt({0, 10, 3}, "middle moved to another parent");
    other->transform()->SetPosition({0, 20, 0});
    expectLeafAt({0, 20, 3}, "new parent moved");
}

// Whoever keeps something worked out from a pose relies on the version moving on with every change.
TEST_F(ObjectTest, APoseVersionMovesOnWithEveryMoveAboveAndOnlyThen) {
    GameObject* top = GameObject::Create("top");
    GameObject* leaf = GameObject::Create("leaf");
    leaf->transform()->SetParent(top->transform(), false);
    const uint64_t start = leaf->transform()->poseVersion();
    // Reading the version does not advance it.
    EXPECT_EQ(leaf->transform()->poseVersion(), start);
    top->transform()->SetPosition({1, 0, 0});
    const uint64_t moved = leaf->transform()->poseVersion();
    EXPECT_NE(moved, start);
    // Two moves with no read between them, then one more after a read.
    top->transform()->Rotate({0, 90, 0});
    top->transform()->SetLocalScale({2, 2, 2});
    const uint64_t twice = leaf->transform()->poseVersion();
    // Versions are compared only for being different; by how much one advances is left open.
    EXPECT_NE(twice, moved);
    // Detaching counts as a change even though the leaf keeps its world pose.
    leaf->transform()->SetParent(nullptr);
    EXPECT_NE(leaf->transform()->poseVersion(), twice);
    top->transform()->SetPosition({9, 9, 9});  // no longer above
    // Taken after the leaf was detached, so the only thing between this read and the next is a
    // move of its former parent.
    const uint64_t alone = leaf->transform()->poseVersion();
    top->transform()->SetPosition({0, 0, 0});
    EXPECT_EQ(leaf->transform()->poseVersion(), alone);
}

struct Probe : MonoBehaviour {};
// Derives from Probe so that a lookup by the base type has to find it too.
struct SpecialProbe : Probe {};

// Lookups are kept per object; adding, removing or copying components must never show a stale answer.
TEST_F(ObjectTest, GetComponentSeesComponentsAddedAndRemovedAfterALookup) {
    GameObject* go = GameObject::Create("holder");
    // A lookup that finds nothing comes first: if that miss were remembered past AddComponent, the
    // next checks would fail.
    EXPECT_EQ(go->GetComponent<Probe>(), nullptr);
    auto* special = go->AddComponent<SpecialProbe>();
    EXPECT_EQ(go->GetComponent<Probe>(), special);
    EXPECT_EQ(go->GetComponent<SpecialProbe>(), special);
    auto* plain = go->AddComponent<Probe>();
    EXPECT_EQ(go->GetComponent<Probe>(), special);  // still the first one
    EXPECT_EQ(plain->GetComponent<SpecialProbe>(), special);

    GameObject* copy = GameObject::Instantiate(go);
    // The copy must answer with its own component and not with the one found earlier on the
    // original.
    EXPECT_EQ(copy->GetComponent<Probe>()->gameObject(), copy);

    // This component was the answer to both lookups, so both must change: Probe falls to the next
    // one added, SpecialProbe to none.
    Object::DestroyImmediate(special);
    EXPECT_EQ(go->GetComponent<Probe>(), plain);
    EXPECT_EQ(go->GetComponent<SpecialProbe>(), nullptr);
    Object::Destroy(plain);
    engine.Tick(0.016f);
    EXPECT_EQ(go->GetComponent<Probe>(), nullptr);
    EXPECT_NE(copy->GetComponent<SpecialProbe>(), nullptr);
}

TEST_F(ObjectTest, ASearchDownTheTreeSeesComponentsAddedAfterTheLastOne) {
    GameObject* root = GameObject::Create("root");
    GameObject* leaf = GameObject::Create("leaf");
    leaf->transform()->SetParent(root->transform());
    root->AddComponent<Probe>();
    // This first search gives the tree an answer that the components added below must outdate,
    // although they go onto the child and not onto the root.
    EXPECT_EQ(root->GetComponentsInChildren<Probe>().size(), 1u);
    auto* special = leaf->AddComponent<SpecialProbe>();
    auto* second = leaf->AddComponent<Probe>();
    // The expected order is the root's own component, then the child's in the order they were
    // added.
    EXPECT_EQ(root->GetComponentsInChildren<Probe>(),
              (std::vector<Probe*>{root->GetComponent<Probe>(), special, second}));
    Object::DestroyImmediate(special);
    EXPECT_EQ(root->GetComponentsInChildren<SpecialProbe>().size(), 0u);
    EXPECT_EQ(root->GetComponentsInChildren<Probe>().size(), 2u);
}

}  // namespace
}  // namespace stel

/*
 * Checks small helpers against results worked out by hand: spline points and slopes, a 2D
 * rotation, a colour tag, layer changes down a tree and the removal of components. The maths and
 * string cases are plain calls with literal expectations. The last two cases build game objects,
 * so they declare an Engine first, and the component case also ticks it before looking at the
 * result.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "util/MathUtilities.h"
#include "util/MobileDisable.h"
#include "util/SceneObjectExtensions.h"
#include "util/StringBuilding.h"
#include "util/Vector2Extensions.h"

namespace stel {
namespace {

// Compares each component within 1e-5, since weighted sums in float can be off in their last
// digits.
void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-5f);
    EXPECT_NEAR(a.y, b.y, 1e-5f);
    EXPECT_NEAR(a.z, b.z, 1e-5f);
}

TEST(MathUtilitiesTest, CatmullRomPassesItsEndsAndMatchesWorkedValues) {
    const Vector3 p0{0, 0, 0}, p1{1, 0, 0}, p2{2, 1, 0}, p3{3, 1, 2};
    ExpectNear(MathUtilities::CatmullRom(p0, p1, p2, p3, 0.0f), p1);
    ExpectNear(MathUtilities::CatmullRom(p0, p1, p2, p3, 1.0f), p2);
    // t = 0.5: weights -1/16, 9/16, 9/16, -1/16.
    ExpectNear(MathUtilities::CatmullRom(p0, p1, p2, p3, 0.5f), {1.5f, 0.5f, -0.125f});
    // The tangent at each end is half the chord around it; at 0.5 the weights are 1/8, -11/8, 11/8, -1/8.
    ExpectNear(MathUtilities::CatmullRomDerivative(p0, p1, p2, p3, 0.0f), (p2 - p0) * 0.5f);
    ExpectNear(MathUtilities::CatmullRomDerivative(p0, p1, p2, p3, 1.0f), (p3 - p1) * 0.5f);
    ExpectNear(MathUtilities::CatmullRomDerivative(p0, p1, p2, p3, 0.5f), {1.0f, 1.25f, -0.25f});
    Vector2 flat =
        MathUtilities::CatmullRom(Vector2{0, 0}, Vector2{1, 0}, Vector2{2, 1}, Vector2{3, 1}, 0.5f);
    EXPECT_EQ(flat, (Vector2{1.5f, 0.5f}));
}

TEST(Vector2ExtensionsTest, RotatesCounterClockwise) {
    Vector2 r = Vector2Extensions::Rotate({1, 0}, 90);
    EXPECT_NEAR(r.x, 0, 1e-6f);
    EXPECT_NEAR(r.y, 1, 1e-6f);
    // A half turn negates both components whichever way it goes, so the case above is the one that
    // fixes the direction.
    r = Vector2Extensions::Rotate({2, 1}, -180);
    EXPECT_NEAR(r.x, -2, 1e-5f);
    EXPECT_NEAR(r.y, -1, 1e-5f);
}

TEST(StringBuildingTest, ColoursANameWithSixHexDigits) {
    // 0.5 * 255 is 127.5, which has to round up to 128, hex 80; truncation would give 7F. The
    // alpha of 0.2 leaves no trace in the tag.
    EXPECT_EQ(StringBuilding::GetColorisedPlayerName("Ana", Color(1, 0.5f, 0, 0.2f)),
              "<color=#FF8000>Ana</color>");
    EXPECT_EQ(StringBuilding::GetColorisedPlayerName("", Color::FromRGBA8(18, 52, 171)),
              "<color=#1234AB></color>");
}

TEST(SceneObjectExtensionsTest, SetsTheLayerDownTheWholeTree) {
    Engine engine;
    GameObject* root = GameObject::Create("root");
    GameObject* child = GameObject::Create("child");
    GameObject* grandchild = GameObject::Create("grandchild");
    child->transform()->SetParent(root->transform());
    grandchild->transform()->SetParent(child->transform());
    SceneObjectExtensions::SetLayerForChildren(root, 4);
    // The root keeps its layer 0, and checking the grandchild shows that the call goes deeper than
    // direct children.
    EXPECT_EQ(root->layer, 0);
    EXPECT_EQ(grandchild->layer, 4);
    SceneObjectExtensions::SetLayerRecursively(root, 9);
    EXPECT_EQ(root->layer + child->layer + grandchild->layer, 27);
}

struct DesktopHint : MonoBehaviour {};

TEST(MobileDisableTest, RemovesTheListedComponentsWhenItWakes) {
    Engine engine;
    GameObject* go = GameObject::Create("hud");
    // Kept inactive during setup so that MobileDisable wakes with its list already filled; the
    // null entry must do no harm.
    go->SetActive(false);
    auto* hint = go->AddComponent<DesktopHint>();
    auto* disable = go->AddComponent<MobileDisable>();
    disable->m_ObjectsToDisable = {hint, nullptr};
    go->SetActive(true);
    engine.Tick(0.02f);
    EXPECT_EQ(go->GetComponent<DesktopHint>(), nullptr);
}

}  // namespace
}  // namespace stel

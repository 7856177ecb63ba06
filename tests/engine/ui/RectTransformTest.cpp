/*
 * These tests pin down the geometry of UI rectangles: how a canvas sizes itself for a screen, and
 * how a child rectangle is placed from its parent, anchors, pivot and scale. Each test starts from
 * the fixture's 1920 x 1080 canvas, hangs rectangles on it with Make, and compares their world
 * rectangles with numbers worked out by hand. World rectangles are in canvas units with y pointing
 * up, and x and y name the bottom-left corner.
 */
#include <gtest/gtest.h>

#include "engine/ui/ScaleToFit.h"
#include "tests/engine/ui/UiFixture.h"

namespace stel {
namespace {

using RectTransformTest = testing::UiFixture;

void ExpectRect(const Rect& r, float x, float y, float w, float h) {
    EXPECT_NEAR(r.x, x, 1e-3f);
    EXPECT_NEAR(r.y, y, 1e-3f);
    EXPECT_NEAR(r.width, w, 1e-3f);
    EXPECT_NEAR(r.height, h, 1e-3f);
}

TEST_F(RectTransformTest, CanvasCoversTheScreenInReferenceUnits) {
    ExpectRect(canvas->GetComponent<RectTransform>()->GetWorldRect(), 0, 0, 1920, 1080);
    canvas->SetScreenSize({3840, 2160});
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 2.0f);
    ExpectRect(canvas->GetComponent<RectTransform>()->GetWorldRect(), 0, 0, 1920, 1080);
    // Twice as wide and equally high, halfway between width and height: the factor is sqrt(2).
    canvas->SetScreenSize({3840, 1080});
    EXPECT_NEAR(canvas->scaleFactor(), 1.41421f, 1e-4f);
    EXPECT_NEAR(canvas->ScreenToCanvas({3840, 1080}).x, 3840 / 1.41421f, 0.01f);
}

// An expanding canvas holds the whole reference layout on every screen shape.
TEST_F(RectTransformTest, AnExpandingCanvasIsAtLeastTheReferenceSizeBothWays) {
    canvas->scaleMode = Canvas::ScaleMode::Expand;
    const struct {
        Vector2 screen, size;
    } shapes[] = {{{1280, 720}, {1920, 1080}},
                  {{1024, 768}, {1920, 1440}},
                  {{720, 1280}, {1920, 3413.33f}},
                  {{2560, 1080}, {2560, 1080}}};
    // The smaller of the two ratios sets the factor. For 1024 x 768 they are 0.533 and 0.711, so
    // the canvas is 1024 / 0.533 = 1920 wide and 768 / 0.533 = 1440 high.
    for (const auto& s : shapes) {
        canvas->SetScreenSize(s.screen);
        EXPECT_NEAR(canvas->size().x, s.size.x, 0.01f) << s.screen.x << "x" << s.screen.y;
        EXPECT_NEAR(canvas->size().y, s.size.y, 0.01f) << s.screen.x << "x" << s.screen.y;
    }
}

// A 1920 x 1080 layout on a narrower or taller canvas shrinks evenly to fit, and never grows.
TEST_F(RectTransformTest, ScaleToFitShrinksALayoutEvenlyIntoItsParent) {
    RectTransform* layout = Make("layout", canvas, {}, {1920, 1080});
    auto* fit = layout->gameObject()->AddComponent<ScaleToFit>();
    const struct {
        Vector2 screen;
        float scale;
    } shapes[] = {{{1920, 1080}, 1.0f}, {{1080, 1920}, 0.5625f}, {{3840, 1080}, 0.70711f}};
    // At 3840 x 1080 the canvas is about 2715 x 764 units, so height is the tighter side: 764 /
    // 1080 = 0.70711.
    for (const auto& s : shapes) {
        canvas->SetScreenSize(s.screen);
        // No frames run in this loop, so the fit is asked for by hand after each change of screen.
        fit->Fit();
        const Rect r = layout->GetWorldRect();
        EXPECT_NEAR(r.width, 1920 * s.scale, 0.1f) << s.screen.x << "x" << s.screen.y;
        EXPECT_NEAR(r.height, 1080 * s.scale, 0.1f);
        const Vector2 size = canvas->size();
        EXPECT_NEAR(r.center().x, size.x / 2, 0.01f) << "it stays centred";
        EXPECT_NEAR(r.center().y, size.y / 2, 0.01f);
    }
    // The canvas is still about 2715 x 764 here, so the earlier shrink to 0.707 has to be undone
    // as well.
    layout->sizeDelta = {600, 400};
    fit->Fit();
    EXPECT_NEAR(layout->GetWorldRect().width, 600, 0.01f) << "room to spare leaves it as it is";
}

TEST_F(RectTransformTest, PlacesThroughParentsAnchorsPivotsAndScale) {
    RectTransform* panel = Make("panel", canvas, {100, 50}, {400, 200});  // 860..1260 x 490..690
    ExpectRect(panel->GetWorldRect(), 860, 490, 400, 200);

    RectTransform* corner = Make("corner", panel, {10, -10}, {50, 20});
    corner->SetFixedAnchors({0, 1});  // hangs from the panel's top-left corner by its own top-left
    // The position now counts from the panel's top-left corner at (860, 690). The child's top-left
    // lands on (870, 680), and its height of 20 puts the bottom at 660.
    corner->anchoredPosition = {10, -10};
    ExpectRect(corner->GetWorldRect(), 870, 660, 50, 20);

    RectTransform* fill = Make("fill", panel, {}, {});
    fill->StretchToParent();
    fill->sizeDelta = {-20, -20};  // 10 in from every edge
    ExpectRect(fill->GetWorldRect(), 870, 500, 380, 180);

    // Scaling the panel about its centre pivot scales the children with it.
    panel->transform()->SetLocalScale({0.5f, 0.5f, 1});
    // The pivot stays at (1060, 590) while the size halves, so the left edge is 1060 - 100 and the
    // bottom 590 - 50.
    ExpectRect(panel->GetWorldRect(), 960, 540, 200, 100);
    ExpectRect(fill->GetWorldRect(), 965, 545, 190, 90);
    EXPECT_EQ(fill->worldScale(), (Vector2{0.5f, 0.5f}));
}

TEST_F(RectTransformTest, SkipsObjectsWithoutARectangleBetween) {
    GameObject* holder = GameObject::Create("holder");
    holder->transform()->SetParent(canvas->transform(), false);
    RectTransform* inner = Make("inner", holder->transform(), {0, 0}, {10, 10});
    EXPECT_EQ(inner->parentRect(), canvas->GetComponent<RectTransform>());
    // The holder adds no offset: the centre (960, 540) less half the size of 10.
    ExpectRect(inner->GetWorldRect(), 955, 535, 10, 10);
    EXPECT_EQ(inner->rootCanvas(), canvas);
}

TEST_F(RectTransformTest, SetSizeWithCurrentAnchorsAccountsForStretch) {
    RectTransform* bar = Make("bar", canvas, {}, {});
    bar->anchorMin = {0, 0.5f};
    bar->anchorMax = {1, 0.5f};
    bar->SetSizeWithCurrentAnchors({1000, 40});
    // The anchors already span the canvas width, so sizeDelta holds only the difference, 1000 -
    // 1920 = -920. Vertically they coincide, and it is the full height, 40.
    EXPECT_EQ(bar->sizeDelta, (Vector2{-920, 40}));
    EXPECT_EQ(bar->size(), (Vector2{1000, 40}));
}

}  // namespace
}  // namespace stel

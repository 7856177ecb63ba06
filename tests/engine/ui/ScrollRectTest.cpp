/*
 * Exercises a scroll view by setting its position, giving it a velocity or calling its drag
 * handlers directly, then ticking frames of 1/60 s. The content's anchored y and the view's
 * velocity tell how it glides, stops at an edge, springs back or follows a drag. The limits follow
 * from the heights: 1200 of content less 400 of view leaves 800 to scroll.
 */
#include <gtest/gtest.h>

#include "engine/ui/ScrollRect.h"
#include "tests/engine/ui/UiFixture.h"

namespace stel {
namespace {

// A vertical view 400 high (y 340..740) over content 1200 high hung from its top edge: the content's
// anchored y runs from 0 (top shown) to 800 (bottom shown).
class ScrollRectTest : public testing::UiFixture {
public:
    ScrollRectTest() {
        RectTransform* view = Make("view", canvas, {}, {400, 400});
        view->gameObject()->AddComponent<Image>();
        scroll = view->gameObject()->AddComponent<ScrollRect>();
        content = Make("content", view, {}, {400, 1200});
        // Hanging the content by its top makes an anchored y of 0 mean that the top is shown.
        content->SetFixedAnchors({0.5f, 1.0f});
        scroll->content = content;
        scroll->horizontal = false;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            engine.Tick(1.0f / 60.0f);
    }
    ScrollRect* scroll;
    RectTransform* content;
};

TEST_F(ScrollRectTest, NormalizedPositionRunsFromBottomToTop) {
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);
    std::vector<Vector2> seen;
    scroll->onValueChanged.AddListener([&](Vector2 p) { seen.push_back(p); });
    scroll->SetVerticalNormalizedPosition(0.0f);
    // The normalized value counts from the bottom, so y is 800 * (1 - p): 800 for 0 and 600 for
    // 0.25.
    EXPECT_NEAR(content->anchoredPosition.y, 800.0f, 1e-3f);
    scroll->SetVerticalNormalizedPosition(0.25f);
    EXPECT_NEAR(content->anchoredPosition.y, 600.0f, 1e-3f);
    // Two calls, two reports: setting the position from code notifies listeners as well.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_NEAR(seen.back().y, 0.25f, 1e-5f);
}

TEST_F(ScrollRectTest, ReleasedContentGlidesSlowerAndSlowerEvenWhileTheGameIsPaused) {
    // Game time stands still, so the content can move only if the view runs on unscaled time.
    Time::timeScale = 0.0f;
    content->anchoredPosition.y = 100;
    scroll->velocity = {0, 500};
    Frames(60);
    // Speed falls to 0.135 of itself each second; the distance is close to the integral of that decay.
    EXPECT_NEAR(scroll->velocity.y, 500 * 0.135f, 2.0f);
    // About 100 + 216 = 316. The tolerance covers the gap between 60 separate steps and the smooth
    // integral.
    EXPECT_NEAR(content->anchoredPosition.y, 100 + 500 * (1 - 0.135f) / -std::log(0.135f), 6.0f);
    // With inertia off, the next frame drops the remaining speed to zero.
    scroll->inertia = false;
    Frames(1);
    EXPECT_EQ(scroll->velocity, Vector2::zero());
}

TEST_F(ScrollRectTest, ClampedContentStopsAtItsEdge) {
    scroll->movementType = ScrollRect::MovementType::Clamped;
    content->anchoredPosition.y = 700;
    // Only 100 units are left, and half a second at this speed would carry the content far beyond
    // them.
    scroll->velocity = {0, 2000};
    Frames(30);
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, 800.0f);
    scroll->OnBeginDrag(Centre());
    // A pull of 900 down from 800 would end at -100, so the clamp has to hold it at 0.
    scroll->OnDrag(Centre({0, -900}));
    EXPECT_NEAR(content->anchoredPosition.y, 0.0f, 1e-3f);
}

TEST_F(ScrollRectTest, ElasticContentSpringsBackAndResistsBeingPulledOut) {
    // No movement type is set, so this relies on the view being elastic by default.
    content->anchoredPosition.y = 900;  // 100 past the bottom edge
    Frames(60);
    EXPECT_NEAR(content->anchoredPosition.y, 800.0f, 0.5f);
    // The spring must come to a full stop, not creep on with a tiny speed.
    EXPECT_EQ(scroll->velocity, Vector2::zero());

    content->anchoredPosition.y = 0;
    scroll->OnBeginDrag(Centre());
    scroll->OnDrag(Centre({0, -200}));  // pulls the top edge 200 down
    // The content gives way, but by less than the 200 the pointer moved.
    float y = content->anchoredPosition.y;
    EXPECT_LT(y, 0.0f);
    EXPECT_GT(y, -200.0f);
}

TEST_F(ScrollRectTest, ADragLeavesTheSpeedItWasMovedAt) {
    scroll->movementType = ScrollRect::MovementType::Unrestricted;
    scroll->OnBeginDrag(Centre());
    for (int i = 1; i <= 30; ++i) {
        // 5 units a frame at 60 frames a second. The tick after each move lets the view measure
        // the speed.
        scroll->OnDrag(Centre({0, 5.0f * i}));  // 300 units per second
        Frames(1);
    }
    scroll->OnEndDrag(Centre({0, 150}));
    EXPECT_NEAR(scroll->velocity.y, 300.0f, 5.0f);
    // The drag left the content at 150, so going past that shows the kept speed carrying it on.
    Frames(1);
    EXPECT_GT(content->anchoredPosition.y, 150.0f);
}

}  // namespace
}  // namespace stel

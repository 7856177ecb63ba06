/*
 * Builds small canvases and checks the batches of textured triangles collected from them for a 960
 * x 540 screen. Each test makes nodes under a canvas, calls Collect, and reads vertex positions,
 * colours, textures and clip rectangles from the list, so nothing has to be rendered. Collect
 * reads the scene afresh, so a test can change a node and collect again. Expected numbers come
 * from halving canvas units and adding the screen's centre, (480, 270).
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/PictureLibrary.h"
#include "engine/render/UiDrawList.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/support/Harness.h"

namespace stel {
namespace {

// A 1920 x 1080 canvas shown on a 960 x 540 screen: half a pixel per canvas unit.
class UiDrawListTest : public ::testing::Test {
public:
    // The harness member is constructed before this body runs, so it is in place when the first
    // canvas is made.
    UiDrawListTest() { canvas = MakeCanvas("Canvas", 0); }
    Canvas* MakeCanvas(const char* name, int order) {
        GameObject* go = GameObject::Create(name);
        go->AddComponent<RectTransform>();
        auto* c = go->AddComponent<Canvas>();
        c->sortingOrder = order;
        return c;
    }
    // Adds a node centred on its parent plus an offset, in canvas units. The RectTransform goes on
    // before the requested component, and the node takes its place after the siblings made
    // earlier, which decides what draws on top.
    template <typename T = Image>
    T* Make(Component* parent, Vector2 pos, Vector2 size) {
        GameObject* go = GameObject::Create("node");
        go->transform()->SetParent(parent->transform(), false);
        auto* rt = go->AddComponent<RectTransform>();
        rt->anchoredPosition = pos;
        rt->sizeDelta = size;
        return go->AddComponent<T>();
    }
    UiDrawList Collect(UiPointer pointer = {}) { return UiDrawList::Collect(pointer, {960, 540}); }
    // Smallest and largest corner over the vertices of every batch. An empty list leaves the low
    // corner at 1e9 and the high one at -1e9, so a test should know that something was drawn.
    static std::pair<Vector2, Vector2> Bounds(const UiDrawList& list) {
        Vector2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
        for (const UiBatch& b : list.batches)
            for (const UiVertex& v : b.vertices) {
                lo = {std::min(lo.x, v.position.x), std::min(lo.y, v.position.y)};
                hi = {std::max(hi.x, v.position.x), std::max(hi.y, v.position.y)};
            }
        return {lo, hi};
    }
    testing::Harness h;
    Canvas* canvas;
};

TEST_F(UiDrawListTest, AnImageBecomesAQuadInScreenPixels) {
    // 200 x 100 units become 100 x 50 pixels about (480, 270), which gives x 430 to 530 and y 245
    // to 295. Two triangles make the six vertices.
    Image* image = Make(canvas, {0, 0}, {200, 100});
    image->sprite = PictureLibrary::Sprite("coin");
    UiDrawList list = Collect();
    ASSERT_EQ(list.batches.size(), 1u);
    EXPECT_EQ(list.batches[0].vertices.size(), 6u);
    EXPECT_EQ(list.batches[0].texture, PictureLibrary::Get("coin"));
    auto [lo, hi] = Bounds(list);
    EXPECT_EQ(lo, (Vector2{430, 245}));
    EXPECT_EQ(hi, (Vector2{530, 295}));
}

TEST_F(UiDrawListTest, RoundedPanelsStretchOnlyTheirMiddleAndTurnedImagesTurnAboutTheirPivot) {
    // A picture with a border is cut into three columns and three rows, nine quads in all, so that
    // its corners keep their size while the rest stretches.
    Image* panel = Make(canvas, {0, 0}, {400, 100});
    panel->sprite = PictureLibrary::Sprite("panel");
    UiDrawList list = Collect();
    ASSERT_EQ(list.batches.at(0).vertices.size(), 9u * 6u);
    // The first corner keeps the picture's 14 pixels of border: 7 screen pixels at half scale.
    EXPECT_FLOAT_EQ(list.batches[0].vertices[1].position.x - list.batches[0].vertices[0].position.x, 7.0f);
    // Without a sprite the panel is a plain quad of 200 x 50 pixels. A quarter turn swaps the
    // sides, and the middle stays at x = 480 because the pivot is there.
    panel->sprite = nullptr;
    panel->transform()->SetLocalEulerAngles({0, 0, 90});
    auto [lo, hi] = Bounds(Collect());
    EXPECT_NEAR(hi.x - lo.x, 50.0f, 1e-3f);
    EXPECT_NEAR(hi.y - lo.y, 200.0f, 1e-3f);
    EXPECT_NEAR((lo.x + hi.x) / 2, 480.0f, 1e-3f);
}

TEST_F(UiDrawListTest, PixelSpritesAreCopiedOnceIntoAPicture) {
    auto sprite = std::make_shared<Sprite>();
    sprite->width = 2;
    sprite->height = 1;
    // Four bytes a pixel in the order red, green, blue, alpha, with the left pixel first.
    sprite->pixels = {255, 0, 0, 255, 0, 0, 255, 128};
    Image* image = Make(canvas, {0, 0}, {100, 100});
    image->sprite = sprite;
    auto first = Collect().batches.at(0).texture;
    ASSERT_TRUE(first);
    EXPECT_EQ(first->GetPixel(0, 0), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(first->GetPixel(1, 0), (Color32{0, 0, 255, 128}));
    // The second collection must hand back the same texture object, not a fresh copy with equal
    // pixels.
    EXPECT_EQ(Collect().batches.at(0).texture, first);
}

TEST_F(UiDrawListTest, FillAmountCutsHorizontalAndRadialFills) {
    Image* bar = Make(canvas, {0, 0}, {200, 100});
    bar->fillMethod = Image::FillMethod::Horizontal;
    bar->SetFillAmount(0.25f);
    // The bar is 100 pixels wide on screen, so a quarter of it is 25.
    auto [lo, hi] = Bounds(Collect());
    EXPECT_FLOAT_EQ(hi.x - lo.x, 25.0f);
    bar->fillMethod = Image::FillMethod::Radial;
    bar->SetFillAmount(0.5f);
    // Clockwise from the top, half a turn covers the right half.
    auto [rlo, rhi] = Bounds(Collect());
    EXPECT_FLOAT_EQ(rlo.x, 480.0f);
    EXPECT_FLOAT_EQ(rhi.x, 530.0f);
    bar->SetFillAmount(0.0f);
    // An empty fill leaves no batch at all, rather than a quad without width.
    EXPECT_TRUE(Collect().batches.empty());
}

TEST_F(UiDrawListTest, HiddenFadedAndDisabledPartsDrawNothing) {
    Image* shown = Make(canvas, {0, 0}, {100, 100});
    Make(canvas, {0, 0}, {100, 100})->gameObject()->SetActive(false);
    Make(canvas, {0, 0}, {100, 100})->SetEnabled(false);
    Image* faded = Make(canvas, {0, 0}, {100, 100});
    faded->gameObject()->AddComponent<CanvasGroup>()->alpha = 0.0f;
    // Half of this group's alpha reaches the image's own colour. It looks otherwise like the first
    // image, so both share one batch: vertices 0 to 5 are the first image and 6 to 11 this one.
    Image* half = Make(canvas, {0, 0}, {100, 100});
    half->gameObject()->AddComponent<CanvasGroup>()->alpha = 0.5f;
    UiDrawList list = Collect();
    ASSERT_EQ(list.batches.size(), 1u);
    ASSERT_EQ(list.batches[0].vertices.size(), 12u);
    EXPECT_EQ(list.batches[0].vertices[0].color, shown->color);
    EXPECT_FLOAT_EQ(list.batches[0].vertices[6].color.a, 0.5f);
}

TEST_F(UiDrawListTest, ButtonsLookHoveredPressedAndDisabled) {
    auto* button = Make(canvas, {0, 0}, {200, 100})->gameObject()->AddComponent<Button>();
    // The look is worked out from the pointer passed to each collection, so no events have to be
    // sent first.
    auto colour = [&](UiPointer p) { return Collect(p).batches.at(0).vertices.at(0).color; };
    UiPointer away{true, {10, 10}, false}, over{true, {480, 270}, false}, pressing{true, {480, 270}, true};
    EXPECT_EQ(colour(away), Color::white());
    Color hover = colour(over), press = colour(pressing);
    EXPECT_LT(hover.r, 1.0f);
    EXPECT_LT(press.r, hover.r);
    // The pointer is still over the button here, so being disabled must win over the hover look.
    button->interactable = false;
    EXPECT_LT(colour(over).a, 1.0f);
}

TEST_F(UiDrawListTest, MasksClipTheirSubtreeAndCanvasesDrawBySortingOrder) {
    Canvas* top = MakeCanvas("Top", 5);
    Image* overlay = Make(top, {0, 0}, {100, 100});
    overlay->color = Color::red();
    Image* view = Make(canvas, {0, 0}, {400, 200});
    view->gameObject()->AddComponent<RectMask2D>();
    Make(view, {0, 0}, {1000, 1000})->color = Color::blue();
    UiDrawList list = Collect();
    ASSERT_GE(list.batches.size(), 2u);
    // The masked child is the last thing drawn on the lower canvas and the overlay is the last of
    // all, which puts the child's batch second from the end. The clip is the view's 400 x 200
    // units as pixels: 200 x 100 from (380, 220).
    const UiBatch& clipped = list.batches[list.batches.size() - 2];
    EXPECT_TRUE(clipped.clipped);
    EXPECT_EQ(clipped.clip, (Rect{380, 220, 200, 100}));
    EXPECT_EQ(list.batches.back().vertices.back().color, Color::red());  // the higher order draws last
    EXPECT_FALSE(list.batches.back().clipped);
}

// Side by side, each disc with a tick on it: one draw for the discs and one for the ticks. A disc
// reaching a tick drawn before it waits for that tick, so it still covers it.
TEST_F(UiDrawListTest, LooksAlikeShareADrawUnlessOneDrawnBetweenReachesThem) {
    // Discs are 300 wide and stand 600 apart, so no disc touches another's tick and drawing the
    // three discs before the three ticks changes nothing on screen.
    auto widget = [&](Vector2 at) {
        Make(canvas, at, {300, 200})->sprite = PictureLibrary::Sprite("circle");
        Make(canvas, at, {100, 100})->sprite = PictureLibrary::Sprite("check");
    };
    widget({-600, 0});
    widget({0, 0});
    widget({600, 0});
    UiDrawList apart = Collect();
    ASSERT_EQ(apart.batches.size(), 2u);
    ASSERT_NE(PictureLibrary::Get("circle"), nullptr);
    EXPECT_EQ(apart.batches[0].texture, PictureLibrary::Get("circle"));
    EXPECT_EQ(apart.batches[0].vertices.size(), 3u * 6u);
    EXPECT_EQ(apart.batches[1].vertices.size(), 3u * 6u);

    Make(canvas, {-600, 50}, {300, 200})->sprite = PictureLibrary::Sprite("circle");  // over the first tick
    Make(canvas, {600, 300}, {100, 100})->sprite = PictureLibrary::Sprite("check");
    // The new disc overlaps the first tick and so cannot join the earlier discs; it gets a third
    // batch after the ticks. Its bottom edge is at 270 + 25 - 50 = 245, whereas the first three
    // discs start at 220, which shows it is the one that waited.
    UiDrawList over = Collect();
    ASSERT_EQ(over.batches.size(), 3u);
    EXPECT_EQ(over.batches[2].texture, PictureLibrary::Get("circle"));
    EXPECT_EQ(over.batches[2].vertices.size(), 6u);
    EXPECT_EQ(over.batches[2].vertices.front().position.y, 245.0f);
    EXPECT_EQ(over.batches[1].vertices.size(), 4u * 6u);  // the last tick reaches no later disc
}

TEST_F(UiDrawListTest, LabelsDrawTheirGlyphsInsideTheirRectangle) {
    auto* label = Make<Text>(canvas, {0, 0}, {600, 100});
    label->text = "Your Turn";
    label->fontSize = 40;
    label->alignment = TextAnchor::MiddleCenter;
    UiDrawList list = Collect();
    ASSERT_EQ(list.batches.size(), 1u);
    EXPECT_EQ(list.batches[0].vertices.size(), 8u * 6u);  // the space has no glyph
    auto [lo, hi] = Bounds(list);
    // 600 units are 300 pixels, so the label runs from x = 330 to 630.
    EXPECT_GE(lo.x, 330.0f);
    EXPECT_LE(hi.x, 630.0f);
    EXPECT_NEAR((lo.y + hi.y) / 2, 270.0f, 8.0f);
}

}  // namespace
}  // namespace stel

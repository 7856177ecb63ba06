/*
 * Lays out children under row, column and grid groups and compares their corners with positions
 * worked out by hand. Y grows upwards, so a group fills downwards from its top edge, and a corner
 * means the lower left one. Layout runs either through a direct SetLayout call or at the end of an
 * engine tick. The last test adds a size fitter, which resizes the container to its children.
 */
#include <gtest/gtest.h>

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/engine/ui/UiFixture.h"

namespace stel {
namespace {

using LayoutGroupTest = testing::UiFixture;

void ExpectCorner(const RectTransform* rt, float x, float y) {
    Rect r = rt->GetWorldRect();
    // The object's name goes into the failure message, since one test checks several rectangles.
    EXPECT_NEAR(r.x, x, 1e-3f) << rt->gameObject()->name;
    EXPECT_NEAR(r.y, y, 1e-3f) << rt->gameObject()->name;
}

TEST_F(LayoutGroupTest, HorizontalPlacesActiveChildrenLeftToRightFromThePadding) {
    RectTransform* row = Make("row", canvas, {}, {600, 100});  // x 660..1260, y 490..590
    auto* layout = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
    // The order is left, right, top, bottom: 10 in from the left and 5 down from the top.
    layout->padding = {10, 0, 5, 0};
    layout->spacing = 20;
    RectTransform* a = Make("a", row, {}, {100, 50});
    RectTransform* b = Make("b", row, {}, {150, 80});
    // An off-centre pivot shows that the group places the rectangle itself and not the pivot
    // point.
    b->pivot = {0, 0};
    Make("hidden", row, {}, {500, 50})->gameObject()->SetActive(false);
    RectTransform* c = Make("c", row, {}, {50, 50});
    layout->SetLayout();
    // Top edge 590 - 5 - 50 gives y 535. Along x, b starts at 670 + 100 + 20 = 790 and c at 790 +
    // 150 + 20 = 960, so the inactive child takes neither width nor spacing.
    ExpectCorner(a, 670, 535);
    ExpectCorner(b, 790, 505);
    ExpectCorner(c, 960, 535);
    EXPECT_EQ(b->size(), (Vector2{150, 80}));
}

TEST_F(LayoutGroupTest, VerticalCentresItsBlockWhenAskedTo) {
    RectTransform* column = Make("column", canvas, {}, {200, 600});  // y 240..840
    auto* layout = column->gameObject()->AddComponent<VerticalLayoutGroup>();
    layout->spacing = 10;
    layout->childAlignment = TextAnchor::MiddleCenter;
    RectTransform* a = Make("a", column, {}, {100, 100});
    RectTransform* b = Make("b", column, {}, {50, 50});
    engine.Tick(0.02f);  // laid out after the frame's updates
    // The block is 100 + 10 + 50 = 160 high, centred on 540, so it spans 460 to 620 with a at the
    // top.
    ExpectCorner(a, 910, 520);
    ExpectCorner(b, 935, 460);
}

TEST_F(LayoutGroupTest, GridFitsColumnsToItsWidthOrTakesAFixedCount) {
    RectTransform* grid = Make("grid", canvas, {}, {330, 330});  // x 795..1125, y 375..705
    auto* layout = grid->gameObject()->AddComponent<GridLayoutGroup>();
    // Three columns need 3 * 100 + 2 * 10 = 320 of the 330 available; a fourth would need 430.
    layout->cellSize = {100, 100};
    layout->spacing = {10, 10};
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 7; ++i)
        cells.push_back(Make("cell" + std::to_string(i), grid, {}, {1, 1}));
    layout->SetLayout();
    EXPECT_EQ(cells[4]->size(), (Vector2{100, 100}));
    // One step is 110: x is 795 + 110, and y is 705 - 110 - 100.
    ExpectCorner(cells[4], 905, 495);  // column 1, row 1 of three columns
    ExpectCorner(cells[6], 795, 385);  // column 0, row 2

    layout->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    layout->constraintCount = 2;
    // Seven cells in two columns need four rows, so index 5 is column 5 / 4 = 1, row 5 % 4 = 1.
    layout->startAxis = GridLayoutGroup::Axis::Vertical;  // four rows, filled column by column
    layout->SetLayout();
    ExpectCorner(cells[5], 905, 495);  // column 1, row 1
    ExpectCorner(cells[3], 795, 275);  // column 0, row 3, below the grid's own rectangle
}

TEST_F(LayoutGroupTest, AFitterGrowsTheContentToItsItems) {
    RectTransform* content = Make("content", canvas, {}, {400, 10});
    content->SetFixedAnchors({0.5f, 1.0f});  // grows downwards from a fixed top edge
    Rect before = content->GetWorldRect();
    auto* layout = content->gameObject()->AddComponent<VerticalLayoutGroup>();
    layout->padding = {0, 0, 20, 10};
    layout->spacing = 5;
    content->gameObject()->AddComponent<ContentSizeFitter>()->verticalFit =
        ContentSizeFitter::FitMode::PreferredSize;
    for (int i = 0; i < 4; ++i)
        Make("item" + std::to_string(i), content, {}, {300, 50});
    layout->SetLayout();
    // The height comes to 245; the width has no fit mode set and stays 400.
    EXPECT_EQ(content->size(), (Vector2{400, 20 + 4 * 50 + 3 * 5 + 10}));
    EXPECT_FLOAT_EQ(content->GetWorldRect().max().y, before.max().y);
    // The fourth item's lower edge lies below the top padding, four items and three gaps.
    ExpectCorner(content->transform()->GetChild(3)->gameObject()->GetComponent<RectTransform>(), 760,
                 before.max().y - 20 - 4 * 50 - 3 * 5);
}

}  // namespace
}  // namespace stel

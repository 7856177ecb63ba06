/*
 * Sends presses, moves, wheel turns and typed text to the event system and checks which widget
 * answers. The UiFixture base supplies the canvas, the widget makers and the gestures; tests place
 * widgets by their offset from the canvas centre and tap or drag at points given the same way.
 * Listeners record what they hear in counters or vectors, so a test sees missing and extra events
 * as well as wrong values. Order among siblings and canvases matters throughout, because the
 * topmost graphic under the pointer decides where a press goes.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ClickOnDrop.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "tests/engine/ui/UiFixture.h"

namespace stel {
namespace {

// A button 200 x 100 at the canvas centre that counts its clicks.
class ButtonHitTest : public testing::UiFixture {
public:
    // The button reaches 100 units to each side of the centre and 50 up and down; the tap points
    // below are chosen against these limits. Clicks are counted from the start, so a test that
    // expects none also catches stray ones.
    ButtonHitTest() {
        button = Widget<Button>("button", canvas, {}, {200, 100});
        button->onClick.AddListener([this] { ++clicks; });
    }
    Button* button;
    int clicks = 0;
};

// One scene and one tap. The arrange step changes the fixture's scene before the tap, and clicks
// is how many the button should have counted afterwards.
struct HitCase {
    const char* name;
    std::function<void(ButtonHitTest&)> arrange;
    Vector2 tap;
    int clicks;
};

// Adds the parameter to the existing fixture, so the table of cases and the single tests below
// share one scene.
class ButtonHitCases : public ButtonHitTest, public ::testing::WithParamInterface<HitCase> {};

TEST_P(ButtonHitCases, TapReachesTheButtonOnlyWhenItIsTheTopTarget) {
    GetParam().arrange(*this);
    Tap(GetParam().tap);
    EXPECT_EQ(clicks, GetParam().clicks);
}

// The first field becomes part of the test's name. GoogleTest wants such names unique and made of
// letters and digits, so a new case needs a name without spaces or dashes.
INSTANTIATE_TEST_SUITE_P(
    Routing, ButtonHitCases,
    ::testing::Values(HitCase{"inside", [](ButtonHitTest&) {}, ButtonHitTest::Centre({90, 45}), 1},
                      HitCase{"outside", [](ButtonHitTest&) {}, ButtonHitTest::Centre({101, 0}), 0},
                      HitCase{"onItsLabel",
                              [](ButtonHitTest& t) {
                                  // The label is a child and lies over its button, so the tap
                                  // lands on the text and has to be handed up to the button.
                                  t.Widget<Text>("label", t.button, {}, {100, 40});
                              },
                              ButtonHitTest::Centre(), 1},
                      HitCase{"coveredByALaterSibling",
                              [](ButtonHitTest& t) {
                                  // This cover spans -50 to 150 across and the button -100 to 100,
                                  // so a tap at 10 is on both and the later sibling takes it.
                                  t.Panel("cover", t.canvas, {50, 0}, {200, 100});
                              },
                              ButtonHitTest::Centre({10, 0}), 0},
                      HitCase{"besideTheCover",
                              [](ButtonHitTest& t) {
                                  // The same cover starts at -50, so at -90 the button lies bare.
                                  t.Panel("cover", t.canvas, {50, 0}, {200, 100});
                              },
                              ButtonHitTest::Centre({-90, 0}), 1},
                      HitCase{"coverIsNoRaycastTarget",
                              [](ButtonHitTest& t) {
                                  t.Panel("cover", t.canvas, {}, {300, 300})->raycastTarget = false;
                              },
                              ButtonHitTest::Centre(), 1},
                      HitCase{"coverInAGroupThatLetsRaysThrough",
                              [](ButtonHitTest& t) {
                                  // The panel would hide the whole button; its group makes it let
                                  // rays through without touching the image's own raycastTarget.
                                  Image* cover = t.Panel("cover", t.canvas, {}, {300, 300});
                                  cover->gameObject()->AddComponent<CanvasGroup>()->blocksRaycasts = false;
                              },
                              ButtonHitTest::Centre(), 1},
                      HitCase{"earlierSiblingBelow",
                              [](ButtonHitTest& t) {
                                  // Siblings stack in order, so moving the larger panel to the
                                  // front of the list puts it beneath the button.
                                  Image* under = t.Panel("under", t.canvas, {}, {300, 300});
                                  under->transform()->SetAsFirstSibling();
                              },
                              ButtonHitTest::Centre(), 1},
                      HitCase{"coverOnAHigherCanvas",
                              [](ButtonHitTest& t) {
                                  // The canvas order counts before the sibling order: this panel
                                  // shares no parent with the button and still covers it.
                                  t.Panel("cover", t.MakeCanvas("top", 5), {}, {300, 300});
                              },
                              ButtonHitTest::Centre(), 0},
                      HitCase{"coverOnALowerCanvas",
                              [](ButtonHitTest& t) {
                                  t.Panel("cover", t.MakeCanvas("bottom", -1), {}, {300, 300});
                              },
                              ButtonHitTest::Centre(), 1},
                      HitCase{"buttonInactive",
                              [](ButtonHitTest& t) { t.button->gameObject()->SetActive(false); },
                              ButtonHitTest::Centre(), 0},
                      HitCase{"buttonNotInteractable",
                              [](ButtonHitTest& t) { t.button->interactable = false; },
                              ButtonHitTest::Centre(), 0},
                      HitCase{"groupNotInteractable",
                              [](ButtonHitTest& t) {
                                  // The group sits on the canvas, not on the button, so being
                                  // switched off has to carry down to the widgets inside.
                                  t.canvas->gameObject()->AddComponent<CanvasGroup>()->interactable = false;
                              },
                              ButtonHitTest::Centre(), 0},
                      HitCase{"groupBlocksNoRaycasts",
                              [](ButtonHitTest& t) {
                                  // Here the button itself becomes invisible to rays, so the tap
                                  // passes it by.
                                  t.button->gameObject()->AddComponent<CanvasGroup>()->blocksRaycasts = false;
                              },
                              ButtonHitTest::Centre(), 0},
                      HitCase{"canvasDisabled", [](ButtonHitTest& t) { t.canvas->SetEnabled(false); },
                              ButtonHitTest::Centre(), 0}),
    [](const ::testing::TestParamInfo<HitCase>& info) { return std::string(info.param.name); });

TEST_F(ButtonHitTest, ANonInteractableButtonStillHidesWhatIsBelowIt) {
    Button* below = Widget<Button>("below", canvas, {}, {400, 400});
    below->transform()->SetAsFirstSibling();
    int belowClicks = 0;
    below->onClick.AddListener([&] { ++belowClicks; });
    // The disabled button still takes the hit and does not let it fall through. The sum is zero
    // only if neither button was clicked.
    button->interactable = false;
    Tap(Centre());
    EXPECT_EQ(clicks + belowClicks, 0);
}

TEST_F(ButtonHitTest, ReleaseOutsideThePressedButtonIsNoClick) {
    events().PointerDown(Centre());
    // The release is 300 to the right, well past the button's edge at 100. A click needs both the
    // press and the release on the button.
    events().PointerUp(Centre({300, 0}));
    EXPECT_EQ(clicks, 0);
}

// A drop target (the scope's CANCEL) is pressed by a press let go over it from anywhere else: the world
// behind the UI, or another widget; a tap on it clicks it once, and a press that only passes over it
// nothing.
TEST_F(ButtonHitTest, AButtonThatTakesDropsIsPressedByAPressLetGoOverIt) {
    button->gameObject()->AddComponent<ClickOnDrop>();
    Widget<Button>("beside", canvas, {400, 0}, {200, 100});
    // The start is 400 above the centre and the button ends at 50, so the press begins on nothing.
    Drag(Centre({0, 400}), Centre());  // from the bare canvas, where nothing is hit
    EXPECT_EQ(clicks, 1);
    Drag(Centre({400, 0}), Centre());  // from the button beside it
    EXPECT_EQ(clicks, 2);
    Tap(Centre());
    EXPECT_EQ(clicks, 3) << "a tap is one click, not a click and a drop";
    // The release point decides: this drag ends 400 below the centre, away from the button, so the
    // count stays at 3.
    Drag(Centre({0, 400}), Centre({0, -400}));  // over it and off again
    EXPECT_EQ(clicks, 3);
    button->interactable = false;
    Drag(Centre({0, 400}), Centre());
    EXPECT_EQ(clicks, 3) << "a button that takes no input takes no drop";
}

TEST_F(ButtonHitTest, ScreenPointsScaleToTheCanvas) {
    // Twice the size in both directions makes one canvas unit two pixels, so the button's edge is
    // 200 pixels from the centre: 190 is inside and 210 is not.
    canvas->SetScreenSize({3840, 2160});
    Tap(Centre() * 2.0f + Vector2{190, 0});  // 95 canvas units right of the centre
    Tap(Centre() * 2.0f + Vector2{210, 0});  // 105: outside
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonHitTest, RaycastAllListsHitsTopFirst) {
    Image* cover = Panel("cover", canvas, {}, {50, 50});
    // The small cover was made after the button and so comes first. A hit names the graphic that
    // was struck, which for a button is the Image on its object and not the Button component.
    auto hits = events().RaycastAll(Centre());
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].graphic, cover);
    EXPECT_EQ(hits[1].graphic, button->GetComponent<Image>());
    EXPECT_EQ(hits[1].canvas, canvas);
    // A ray that meets nothing gives a result with a null graphic.
    EXPECT_EQ(events().Raycast(Centre({500, 0})).graphic, nullptr);
}

TEST_F(ButtonHitTest, AMaskHidesWhatLiesOutsideIt) {
    RectTransform* view = Make("view", canvas, {0, 300}, {100, 100});
    view->gameObject()->AddComponent<RectMask2D>();
    // The offset is measured from the view, whose middle is at 300, so this button lies at the
    // canvas centre, over the other one. Clipping has to affect hits as it affects drawing: the
    // first tap must go past it to the visible button.
    Button* inside =
        Widget<Button>("clipped", view, {0, -300}, {200, 200});  // over the button, outside the view
    int clippedClicks = 0;
    inside->onClick.AddListener([&] { ++clippedClicks; });
    Tap(Centre());
    Tap(Centre({0, 300}));  // inside the view, but the clipped button is not there
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(clippedClicks, 0);
}

using PointerWidgetTest = testing::UiFixture;

TEST_F(PointerWidgetTest, TapFlipsAToggle) {
    auto* toggle = Widget<Toggle>("toggle", canvas, {}, {50, 50});
    std::vector<bool> seen;
    toggle->onValueChanged.AddListener([&](bool on) { seen.push_back(on); });
    Tap(Centre());
    Tap(Centre());
    // The toggle starts switched on, so the first tap reports false and the second true.
    EXPECT_EQ(seen, (std::vector<bool>{false, true}));
}

TEST_F(PointerWidgetTest, PressAndDragMoveASlider) {
    auto* slider = Widget<Slider>("slider", canvas, {}, {400, 40});  // x 760..1160
    slider->minValue = 0;
    slider->maxValue = 10;
    std::vector<float> seen;
    slider->onValueChanged.AddListener([&](float v) { seen.push_back(v); });
    // The press lands at x = 860, a quarter of the way from 760 to 1160, and a quarter of 0 to 10
    // is 2.5. The slider jumps there on the press, before any drag.
    events().PointerDown(Centre({-100, 0}));
    EXPECT_FLOAT_EQ(slider->value(), 2.5f);
    events().PointerMove(Centre({500, 0}));  // past the end: held at the maximum
    events().PointerUp(Centre({500, 0}));
    EXPECT_FLOAT_EQ(slider->value(), 10.0f);
    // The release is at the point of the last move and changes no value, so it must not report 10
    // a second time.
    EXPECT_EQ(seen, (std::vector<float>{2.5f, 10.0f}));
}

TEST_F(PointerWidgetTest, DraggingAScrollViewMovesItsContentAndCancelsTheButtonPressed) {
    RectTransform* view = Make("view", canvas, {}, {400, 400});
    view->gameObject()->AddComponent<Image>();
    auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
    RectTransform* content = Make("content", view, {}, {400, 1200});
    scroll->content = content;
    scroll->horizontal = false;
    // Unrestricted movement lets the content follow the pointer exactly, so 120 up is 120 on the
    // content, with no limit or pull back to reckon with.
    scroll->movementType = ScrollRect::MovementType::Unrestricted;
    Button* item = Widget<Button>("item", content, {}, {300, 100});
    int clicks = 0;
    item->onClick.AddListener([&] { ++clicks; });

    // The press begins on the item, but once the drag is long enough the scroll view takes it over
    // and the item loses its click. The 30 sideways are dropped because horizontal is off.
    Drag(Centre(), Centre({30, 120}));
    EXPECT_EQ(content->anchoredPosition, (Vector2{0, 120}));  // vertical only
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(scroll->isDragging());

    // Less than the drag threshold is still a click.
    Drag(Centre({0, 120}), Centre({0, 125}));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(content->anchoredPosition, (Vector2{0, 120}));
}

TEST_F(PointerWidgetTest, WheelScrollsTheViewUnderThePointer) {
    RectTransform* view = Make("view", canvas, {}, {400, 400});
    // The Image gives the pointer a graphic to land on inside the view.
    view->gameObject()->AddComponent<Image>();
    auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
    scroll->content = Make("content", view, {}, {400, 1200});
    scroll->horizontal = false;
    scroll->scrollSensitivity = 6;
    scroll->movementType = ScrollRect::MovementType::Unrestricted;
    // Two steps of the wheel at a sensitivity of 6 make 12, and a positive turn moves the content
    // down. The second turn is 500 to the right, beyond the view's edge at 200, and must change
    // nothing.
    events().Scroll(Centre(), {0, 2});
    EXPECT_EQ(scroll->content->anchoredPosition, (Vector2{0, -12}));
    events().Scroll(Centre({500, 0}), {0, 2});
    EXPECT_EQ(scroll->content->anchoredPosition, (Vector2{0, -12}));
}

TEST_F(PointerWidgetTest, TypedTextGoesToTheFocusedFieldUntilSomethingElseIsPressed) {
    auto* field = Widget<InputField>("field", canvas, {}, {300, 50});
    // The limit counts the text already there: with "abc" in the field, two of the three letters
    // XYZ go in.
    field->characterLimit = 5;
    std::vector<std::string> ended;
    field->onEndEdit.AddListener([&](const std::string& s) { ended.push_back(s); });

    events().TextInput("lost");  // nothing focused yet
    Tap(Centre());
    EXPECT_TRUE(field->isFocused());
    events().TextInput("abc");
    // The caret goes from 3 back to 2, so X and Y land between b and c and leave it at 4.
    events().KeyDown(EditKey::Left);
    events().TextInput("XYZ");  // only two fit
    EXPECT_EQ(field->text(), "abXYc");
    EXPECT_EQ(field->caretPosition(), 4);

    // A press on empty canvas is enough to take the focus away, and that ends the edit once with
    // the finished text. Later typing then reaches no field.
    Tap(Centre({0, 300}));  // empty canvas
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"abXYc"}));
    events().TextInput("more");
    EXPECT_EQ(field->text(), "abXYc");
}

TEST_F(PointerWidgetTest, ADropDownListChoosesTheTappedRowAndClosesOnATapElsewhere) {
    auto* dropdown = Widget<Dropdown>("dropdown", canvas, {}, {300, 40});  // caption y 520..560
    dropdown->AddOptions(std::vector<std::string>{" Albania", " Brazil", " Chile"});
    // Rows are as tall as the caption, 40, and open below it: row 0 from y 480 to 520 and row 1
    // from 440 to 480. This button covers 460 to 500, so the tap at 470 lies on both, and the open
    // list has to take it.
    Button* under = Widget<Button>("under", canvas, {0, -60}, {300, 40});  // where row 1 opens
    under->transform()->SetAsFirstSibling();
    int underClicks = 0;
    under->onClick.AddListener([&] { ++underClicks; });
    std::vector<int> seen;
    dropdown->onValueChanged.AddListener([&](int v) { seen.push_back(v); });

    Tap(Centre());
    EXPECT_TRUE(dropdown->isExpanded());
    Tap(Centre({0, -70}));  // row 1
    EXPECT_FALSE(dropdown->isExpanded());
    EXPECT_EQ(dropdown->value(), 1);

    Tap(Centre());
    // The tap that closes the list reports no value, so the vector still holds the single choice
    // made before.
    Tap(Centre({600, 0}));  // outside the list: closes, chooses nothing
    EXPECT_FALSE(dropdown->isExpanded());
    EXPECT_EQ(seen, (std::vector<int>{1}));
    EXPECT_EQ(underClicks, 0);
}

// Twelve rows under a caption near the bottom: the list opens upwards, as far as the canvas has room,
// opened at the chosen row; the wheel and a drag bring the other rows into view without choosing.
TEST_F(PointerWidgetTest, ALongDropDownListOpensOnTheCanvasAndScrollsByWheelAndDrag) {
    auto* dropdown = Widget<Dropdown>("avatars", canvas, {0, -400}, {300, 120});  // caption y 80..200
    for (int i = 0; i < 12; ++i)
        dropdown->options.push_back({"Avatar " + std::to_string(i), nullptr});
    // Choosing the last of twelve rows makes the list open scrolled as far as it goes.
    dropdown->SetValueWithoutNotify(11);
    std::vector<int> seen;
    dropdown->onValueChanged.AddListener([&](int v) { seen.push_back(v); });

    Tap(Centre({0, -400}));
    ASSERT_TRUE(dropdown->isExpanded());
    const Rect list = dropdown->ListRect();
    // Above the caption there are 1080 - 200 = 880 units and below it only 80. Seven whole rows of
    // 120 fit into 880, which gives a height of 840.
    EXPECT_FLOAT_EQ(list.y, 200.0f);  // above the caption: more room there
    EXPECT_LE(list.max().y, 1080.0f);
    EXPECT_EQ(list.height, 7 * 120.0f);
    // The point is 10 above the list's bottom edge, on the lowest row. With seven of twelve rows
    // showing and five scrolled past, that row is option 11.
    EXPECT_EQ(dropdown->OptionAt(list.center() + Vector2{0, -list.height / 2 + 10}), 11)
        << "opened on the choice";

    // One step of the wheel moves two rows, from 5 to 3. Ten steps would move twenty and are held
    // at 0.
    events().Scroll(list.center(), {0, 1});  // wheel away: earlier rows
    EXPECT_FLOAT_EQ(dropdown->scrollRows(), 5.0f - 2.0f);
    events().Scroll(list.center(), {0, 10});
    EXPECT_FLOAT_EQ(dropdown->scrollRows(), 0.0f) << "no further than the first row";
    EXPECT_EQ(dropdown->OptionAt({960, list.max().y - 10}), 0);

    // 360 units are three rows of 120, and dragging up brings later rows into view. The drag
    // starts and ends on the list, so the release must be told from a tap on a row.
    Drag(list.center(), list.center() + Vector2{0, 360});  // up by three rows
    EXPECT_TRUE(dropdown->isExpanded()) << "a drag only scrolls";
    EXPECT_FLOAT_EQ(dropdown->scrollRows(), 3.0f);
    EXPECT_TRUE(seen.empty());
    // A tap has to add the scrolled rows to the row under the pointer: row 0 on screen plus 3 is
    // option 3.
    Tap({960, list.max().y - 10});  // the top row now shows option 3
    EXPECT_EQ(seen, (std::vector<int>{3}));
    EXPECT_FALSE(dropdown->isExpanded());
}

}  // namespace
}  // namespace stel

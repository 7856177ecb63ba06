/*
 * Runs UI scripts against a small screen in a headless engine and checks what came of them. A test
 * builds its widgets, then Start parses the script and puts a runner on a new object; frames
 * driven through game carry out the commands until onDone stores the outcome. Button listeners
 * append to clicks, so the order and number of clicks can be compared as one string. Widgets made
 * later lie on top of earlier ones, which makes the order of creation part of several tests.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ClickOnDrop.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PressEvents.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "tests/support/Harness.h"
#include "uiscript/UiScriptRunner.h"

namespace stel {
namespace {

// Records the frames' back-key presses, as a menu's back handler reads them.
class BackKeyWatcher : public MonoBehaviour {
public:
    int presses = 0;
    void Update() override {
        if (Input::GetKeyDown(KeyCode::Escape)) ++presses;
    }
};

// A screen of a few widgets and a UI script runner over it.
class UiScriptRunnerTest : public ::testing::Test {
public:
    // The members are built before this body runs, so the engine in game is already up when the
    // canvas is created.
    UiScriptRunnerTest() {
        canvasObject = GameObject::Create("Canvas");
        canvasObject->AddComponent<RectTransform>();
        canvasObject->AddComponent<Canvas>();
    }

    // Positions and sizes are in canvas units; the tests count positions from the parent's centre,
    // with y growing upwards.
    RectTransform* Rect(const std::string& name, GameObject* parent, Vector2 pos, Vector2 size) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetParent(parent->transform(), false);
        auto* rt = go->AddComponent<RectTransform>();
        rt->anchoredPosition = pos;
        rt->sizeDelta = size;
        return rt;
    }
    Text* Label(const std::string& name, GameObject* parent, const std::string& text) {
        auto* label = Rect(name, parent, {}, {200, 60})->gameObject()->AddComponent<Text>();
        label->text = text;
        // Keeps the caption from catching the pointer in place of the button beneath it.
        label->raycastTarget = false;
        return label;
    }
    // A button with a caption that counts its clicks and notes the time of the last.
    Button* MakeButton(const std::string& name, const std::string& caption, Vector2 pos = {}) {
        GameObject* go = Rect(name, canvasObject, pos, {300, 100})->gameObject();
        go->AddComponent<Image>();
        auto* button = go->AddComponent<Button>();
        if (!caption.empty()) Label("Caption", go, caption);
        button->onClick.AddListener([this, name] {
            clicks += name + ";";
            lastClickTime = Time::unscaledTime;
        });
        return button;
    }
    // Being added to the canvas last, the image lies over the widgets made before the call, so the
    // call must follow whatever it is to hide. Unlike Label it leaves raycastTarget alone, and so
    // it blocks presses as well as the view.
    Image* Cover(Vector2 pos, Vector2 size) {
        return Rect("Cover", canvasObject, pos, size)->gameObject()->AddComponent<Image>();
    }

    void Start(const std::string& text) {
        UiScriptParseResult parsed = UiScriptParser::Parse(text);
        // A failed ASSERT leaves just this helper, not the test that called it, and no runner is
        // made then.
        ASSERT_TRUE(parsed.script) << parsed.error;
        runner = GameObject::Create("Runner")->AddComponent<UiScriptRunner>();
        runner->script = *parsed.script;
        runner->onDone = [this](const UiScriptOutcome& o) { outcome = o; };
    }
    // Runs the script to its end, or for at most maxSeconds of game time.
    void Play(const std::string& text, float maxSeconds = 60.0f) {
        Start(text);
        // An outcome left from an earlier script would end this wait before the new one is done,
        // so a test that plays twice resets it in between.
        game.RunUntil([this] { return outcome.has_value(); }, maxSeconds);
    }
    bool Passed() const { return outcome && outcome->passed; }
    std::string Failure() const { return outcome ? outcome->failure : "(still running)"; }

    testing::Harness game;
    GameObject* canvasObject;
    UiScriptRunner* runner = nullptr;
    std::optional<UiScriptOutcome> outcome;
    std::string clicks;
    float lastClickTime = -1.0f;
};

TEST_F(UiScriptRunnerTest, ClickFindsTheButtonByCaptionOrObjectNameWhateverTheCase) {
    MakeButton("PlayButton", "PLAY", {-400, 0});
    MakeButton("Settings", "", {400, 0});
    // "play" matches the caption PLAY, "SETTINGS" the name of an object without a caption, and
    // "playbutton" the name of an object whose caption differs.
    Play("click play\nclick SETTINGS\nclick playbutton\n");
    EXPECT_TRUE(Passed()) << Failure();
    EXPECT_EQ(clicks, "PlayButton;Settings;PlayButton;");
}

TEST_F(UiScriptRunnerTest, ClickGoesToTheTopMostOfTwoButtonsWithTheSameCaption) {
    MakeButton("Behind", "CLOSE");
    MakeButton("Front", "CLOSE");
    Play("click CLOSE\n");
    EXPECT_TRUE(Passed()) << Failure();
    EXPECT_EQ(clicks, "Front;");
}

TEST_F(UiScriptRunnerTest, ClickWaitsForAButtonThatAppearsLater) {
    Button* next = MakeButton("Next", "NEXT");
    next->gameObject()->SetActive(false);
    Start("click NEXT\n");
    game.RunFor(5.0f);
    EXPECT_FALSE(outcome);
    next->gameObject()->SetActive(true);
    game.RunUntil([this] { return outcome.has_value(); }, 1.0f);
    EXPECT_TRUE(Passed()) << Failure();
    EXPECT_EQ(clicks, "Next;");
}

struct RefusedCase {
    const char* name;
    std::function<void(UiScriptRunnerTest&, Button&)> arrange;
    const char* reason;
};

// UiScriptRunnerTest is already a gtest Test, so the parameter comes through WithParamInterface;
// TestWithParam would bring in a second Test base.
class ClickRefused : public UiScriptRunnerTest, public ::testing::WithParamInterface<RefusedCase> {};

// A player cannot press what is covered, switched off or hidden; the script waits its 20 s of game
// time for the button to become pressable, then fails.
TEST_P(ClickRefused, AfterTwentySecondsOfGameTimeWithTheReason) {
    Button* play = MakeButton("Play", "PLAY");
    GetParam().arrange(*this, *play);
    Start("click PLAY\n");
    // Stops at 19.9 s, and the next run goes on to 20.1 s, so the two checks bracket the limit
    // within a fifth of a second.
    game.RunFor(UiScriptRunner::WaitLimit - 0.1f);
    EXPECT_FALSE(outcome) << "gave up before its time";
    game.RunFor(0.2f);
    ASSERT_TRUE(outcome);
    EXPECT_FALSE(outcome->passed);
    EXPECT_NE(outcome->failure.find(GetParam().reason), std::string::npos) << outcome->failure;
    EXPECT_EQ(clicks, "");
}

// The case names end up in the gtest names, so they must be unique and hold no spaces or
// punctuation.
INSTANTIATE_TEST_SUITE_P(
    Buttons, ClickRefused,
    ::testing::Values(
        RefusedCase{"coveredByAPanel",
                    [](UiScriptRunnerTest& t, Button&) {
                        t.Cover({0, 0}, {400, 200});
                    },
                    "the button is covered"},
        RefusedCase{"coveredAtItsCentreOnly",
                    [](UiScriptRunnerTest& t, Button&) {
                        // Leaves nearly the whole 300 by 100 button bare and is still refused,
                        // since the press is meant for the centre.
                        t.Cover({0, 0}, {20, 20});
                    },
                    "the button is covered"},
        RefusedCase{"notInteractable", [](UiScriptRunnerTest&, Button& b) { b.interactable = false; },
                    "the button is not interactable"},
        RefusedCase{"inAGroupThatIsNotInteractable",
                    [](UiScriptRunnerTest&, Button& b) {
                        b.gameObject()->AddComponent<CanvasGroup>()->interactable = false;
                    },
                    "the button is not interactable"},
        RefusedCase{
            "faded",
            [](UiScriptRunnerTest&, Button& b) { b.gameObject()->AddComponent<CanvasGroup>()->alpha = 0; },
            "no visible button"},
        RefusedCase{"inactive", [](UiScriptRunnerTest&, Button& b) { b.gameObject()->SetActive(false); },
                    "no visible button"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UiScriptRunnerTest, AFailureNamesTheLineTheCommandAndTheLabelsAPlayerSees) {
    MakeButton("Retry", "RETRY");
    Label("Title", canvasObject, "<b>LEVEL FAILED</b>");
    Label("Off", canvasObject, "SWITCHED OFF")->gameObject()->SetActive(false);
    Label("Faded", canvasObject, "FADED")->color.a = 0.0f;
    // One label under a dimming veil, which a player still reads; one under an opaque loading cover.
    Label("Dimmed", Rect("Left", canvasObject, {-700, 0}, {10, 10})->gameObject(), "DIMMED");
    Cover({-700, 0}, {300, 300})->color.a = 0.5f;
    Label("Covered", Rect("Right", canvasObject, {700, 0}, {10, 10})->gameObject(), "LOADING STATS");
    Cover({700, 0}, {300, 300});
    // A scroll view's viewport shows the card inside it and cuts away the one scrolled past its edge.
    GameObject* viewport = Rect("Viewport", canvasObject, {0, -400}, {400, 100})->gameObject();
    viewport->AddComponent<RectMask2D>();
    Label("Card1", Rect("In", viewport, {}, {10, 10})->gameObject(), "1");
    // Centred 500 from the viewport's middle and 200 wide, the text runs from 400 to 600, past the
    // viewport's edge at 200.
    Label("Card2", Rect("Out", viewport, {500, 0}, {10, 10})->gameObject(), "2");
    Play("# after the match\nexpect LEVEL\n\nclick NEXT\n");
    ASSERT_TRUE(outcome);
    EXPECT_FALSE(outcome->passed);
    EXPECT_EQ(outcome->failure,
              "line 4: click NEXT: no button \"NEXT\" to press within 20 s: no visible button\n"
              "visible labels: \"RETRY\", \"LEVEL FAILED\", \"DIMMED\", \"1\"");
}

TEST_F(UiScriptRunnerTest, ExpectWaitsInGameTimeForALabelShowingTheText) {
    Text* title = Label("Title", canvasObject, "");
    Start("expect level complete\n");
    game.RunFor(3.0f);
    EXPECT_FALSE(outcome);
    // The match ignores case and the trailing exclamation mark.
    title->text = "LEVEL COMPLETE!";
    game.RunFor(0.1f);
    EXPECT_TRUE(Passed()) << Failure();
}

TEST_F(UiScriptRunnerTest, ExpectFailsAfterTwentySecondsOfGameTime) {
    Label("Title", canvasObject, "LEVEL FAILED");
    Label("Behind", canvasObject, "LEVEL COMPLETE");
    Cover({}, {300, 100});  // as a loading cover hides the screen being built beneath it
    Start("expect LEVEL COMPLETE\n");
    game.RunFor(UiScriptRunner::WaitLimit - 0.1f);
    EXPECT_FALSE(outcome);
    game.RunFor(0.2f);
    ASSERT_TRUE(outcome);
    EXPECT_NE(outcome->failure.find(
                  "line 1: expect LEVEL COMPLETE: no label showed \"LEVEL COMPLETE\" within 20 s"),
              std::string::npos)
        << outcome->failure;
}

TEST_F(UiScriptRunnerTest, WaitAndHoldLastTheirSecondsOfGameTime) {
    // A hold-to-act button: it hears the press begin and end as well as the click.
    auto* press = MakeButton("Fire", "FIRE")->gameObject()->AddComponent<PressEvents>();
    // Both start below zero so that an event that did not come cannot pass for one at time 0.
    float downAt = -1.0f, upAt = -1.0f;
    press->onDown.AddListener([&] { downAt = Time::unscaledTime; });
    press->onUp.AddListener([&] { upAt = Time::unscaledTime; });
    Play("wait 2\nhold FIRE 1.5\n");
    EXPECT_TRUE(Passed()) << Failure();
    EXPECT_EQ(clicks, "Fire;");
    // Pressed two seconds in and held for one and a half, give or take the frame a step takes to begin.
    EXPECT_NEAR(downAt, 2.0f, 0.05f);
    // At 60 frames a second 1.5 s is 90 frames; the 0.02 s allowed is little more than one frame.
    EXPECT_NEAR(upAt - downAt, 1.5f, 0.02f);
    // The click comes in the same frame as the release, not at the start of the hold.
    EXPECT_FLOAT_EQ(lastClickTime, upAt);
}

TEST_F(UiScriptRunnerTest, KeyBackReachesTheGameAsTheBackKeyOnce) {
    auto* watcher = GameObject::Create("Watcher")->AddComponent<BackKeyWatcher>();
    // The half second after the key gives about 30 more frames in which a repeated press would be
    // counted.
    Play("key back\nwait 0.5\n");
    EXPECT_TRUE(Passed()) << Failure();
    EXPECT_EQ(watcher->presses, 1);
}

TEST_F(UiScriptRunnerTest, TypeWritesIntoTheFocusedFieldAndFailsWithoutOne) {
    GameObject* go = Rect("Name", canvasObject, {0, 200}, {400, 80})->gameObject();
    go->AddComponent<Image>();
    auto* field = go->AddComponent<InputField>();
    // The click finds the field by its object name and gives it the focus that type then needs.
    Play("click Name\ntype Ann Lee\nkey enter\n");
    EXPECT_TRUE(Passed()) << Failure();
    EXPECT_EQ(field->text(), "Ann Lee");

    outcome.reset();
    // Takes away the focus the first script may have left, so that type has nowhere to write.
    EventSystem::current().SetFocus(nullptr);
    Play("type more\n");
    ASSERT_TRUE(outcome);
    EXPECT_NE(outcome->failure.find("line 1: type more: no input field has the focus"), std::string::npos)
        << outcome->failure;
}

TEST_F(UiScriptRunnerTest, DragPointsAreScreenPixelsFromTheTopLeft) {
    // A slider along the upper half of the screen, from its left edge to its right.
    GameObject* go = Rect("Volume", canvasObject, {0, 270}, {1920, 100})->gameObject();
    go->AddComponent<Image>();
    auto* slider = go->AddComponent<Slider>();
    const float upperMiddle = Screen::height * 0.25f;
    // On a canvas 1080 units high, the slider's 270 above the centre is also 270 below the top, a
    // quarter of the height. Counted from the bottom, the same number would fall in the lower half
    // and miss the slider.
    Play("drag 100 " + std::to_string(upperMiddle) + " " + std::to_string(Screen::width * 0.75f) + " " +
         std::to_string(upperMiddle) + "\n");
    EXPECT_TRUE(Passed()) << Failure();
    EXPECT_NEAR(slider->normalizedValue(), 0.75f, 0.01f);
}

// The aiming hold: a press held through the steps after it, then let go over a button that takes drops.
TEST_F(UiScriptRunnerTest, APressStaysDownThroughLaterStepsUntilAReleaseLetsItGoWhereItSays) {
    // Stands at the centre, where the release lands. The press begins at 100, 100, away from the
    // button, so the click has to come from the drop.
    MakeButton("Cancel", "CANCEL")->gameObject()->AddComponent<ClickOnDrop>();
    bool heldMeanwhile = false;
    Start("press 100 100\nwait 1\nrelease " + std::to_string(Screen::width / 2) + " " +
          std::to_string(Screen::height / 2) + "\n");
    game.RunUntil(
        [&] {
            // Remembers a hold seen in an earlier frame, since by the end of the script the press
            // has been let go.
            heldMeanwhile = heldMeanwhile || Input::GetButton("Fire");
            return outcome.has_value();
        },
        10.0f);
    EXPECT_TRUE(Passed()) << Failure();
    EXPECT_TRUE(heldMeanwhile) << "the game held its fire button while the press was down";
    EXPECT_EQ(clicks, "Cancel;");
    EXPECT_FALSE(Input::GetButton("Fire"));

    outcome.reset();
    // The first script has released its own press, so this step finds none to let go and must
    // fail.
    Play("release 10 10\n");
    ASSERT_TRUE(outcome);
    EXPECT_NE(outcome->failure.find("nothing is pressed"), std::string::npos) << outcome->failure;
}

// The layout step lets a screen settle, then fails on what is still wrong, naming it.
TEST_F(UiScriptRunnerTest, LayoutPassesATidyScreenAndFailsOnAButtonOnAnother) {
    MakeButton("Play", "PLAY", {-400, 0});
    Button* more = MakeButton("More", "MORE", {400, 0});
    Play("layout\n");
    EXPECT_TRUE(Passed()) << Failure();

    // Play spans -550 to -250 and More now -450 to -150, 30 units higher, so they overlap by 200
    // across and 70 down.
    more->GetComponent<RectTransform>()->anchoredPosition = {-300, 30};
    outcome.reset();
    Play("layout\n");
    ASSERT_FALSE(Passed());
    EXPECT_NE(Failure().find("layout faults at"), std::string::npos) << Failure();
    EXPECT_NE(Failure().find("Play \"PLAY\" lies on the button More \"MORE\""), std::string::npos)
        << Failure();
    // Just a lower bound: the clock has run since the engine started, through both scripts.
    EXPECT_GE(Time::unscaledTime, UiScriptRunner::LayoutSettle);
}

// The wheel reaches the scroll view under the point.
TEST_F(UiScriptRunnerTest, ScrollTurnsTheWheelWhereThePointerIs) {
    GameObject* view = Rect("View", canvasObject, {}, {1920, 1080})->gameObject();
    view->AddComponent<Image>();
    auto* scroll = view->AddComponent<ScrollRect>();
    scroll->content = Rect("Content", view, {}, {1920, 4000});
    scroll->horizontal = false;
    scroll->inertia = false;
    // With no limits and no inertia, nothing pulls the content back or carries it on, so its
    // position shows the wheel's turn alone.
    scroll->movementType = ScrollRect::MovementType::Unrestricted;
    Play("scroll 640 360 -2\n");
    EXPECT_TRUE(Passed()) << Failure();
    EXPECT_GT(scroll->content->anchoredPosition.y, 0.0f) << "a turn towards the player moves the content up";
}

}  // namespace
}  // namespace stel

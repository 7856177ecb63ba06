// The HUD's panels at the screen shapes the game ships on: everything the player's turn can show at once,
// apart, on the screen, and hints clear of the middle where the reticle and the target are.
#include <algorithm>
#include <string>

#include "engine/render/TextFit.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frontend/PlayerNameHandler.h"
#include "match/PlayerController.h"
#include "match_ui/HudMenuManager.h"
#include "match_ui/HudPanelLayout.h"
#include "match_ui/OfflineUIController.h"
#include "match_ui/OnlineUIController.h"
#include "match_ui/PlayerUIController.h"
#include "match_ui/ScopeMask.h"
#include "tests/match_ui/HudFixture.h"

namespace stel {
namespace {

// One parameter of the suite: a screen size in pixels and whether the versus panels or the ladder
// panels are switched on.
struct Shape {
    int width, height;
    bool versus;
};

std::string Name(const Shape& s) {
    return std::to_string(s.width) + "x" + std::to_string(s.height) + (s.versus ? " versus" : " ladder");
}

// The comparisons are strict, so boxes that only share an edge count as apart: with a at x 0 and
// width 10 and b at x 10, the test 10 < 10 fails and there is no overlap.
bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

class HudLayoutTest : public testing::HudTest, public ::testing::WithParamInterface<Shape> {};

// The panels are switched on together, one frame lets the layout place them, and then each
// rectangle is checked against the canvas edges and against every other rectangle.
TEST_P(HudLayoutTest, EverythingShownAtOnceStaysApartOnScreenAndOffTheMiddle) {
    const Shape shape = GetParam();
    hud.canvas->GetComponent<Canvas>()->SetScreenSize(
        {static_cast<float>(shape.width), static_cast<float>(shape.height)});
    hud.loadingScreen->SetActive(false);
    (shape.versus ? hud.multiplayerModeUI : hud.levelsModeUi)->SetActive(true);
    // These do not depend on the mode, so they are switched on by hand to make the screen as
    // crowded as it can get within a turn.
    for (GameObject* shown : {hud.tapTutorial, hud.hud->gunUpgradeMessage.get(), hud.hud->cancelBtn.get(),
                              hud.hud->IsRushTime.get()})
        shown->SetActive(true);
    h.Frame();

    HudPanelLayout* layout = hud.canvas->GetComponent<HudPanelLayout>();
    ASSERT_TRUE(layout);
    const auto rects = layout->ShownRects();
    // The loops below would pass without checking anything if the layout reported no rectangles,
    // so a least number is demanded first, higher for versus because it shows more panels.
    ASSERT_GE(rects.size(), shape.versus ? 10u : 6u) << Name(shape);
    // The bounds come from the canvas and not from the shape's pixels, because the canvas has a
    // scale factor of its own and its size need not equal the screen's.
    const Vector2 canvas = hud.canvas->GetComponent<Canvas>()->size();
    for (size_t i = 0; i < rects.size(); ++i) {
        const auto& [name, r] = rects[i];
        EXPECT_GE(r.x, 0.0f) << name << " " << Name(shape);
        EXPECT_GE(r.y, 0.0f) << name << " " << Name(shape);
        EXPECT_LE(r.x + r.width, canvas.x) << name << " " << Name(shape);
        EXPECT_LE(r.y + r.height, canvas.y) << name << " " << Name(shape);
        // Starting at i + 1 compares each pair once and never a panel with itself.
        for (size_t j = i + 1; j < rects.size(); ++j)
            EXPECT_FALSE(Overlap(r, rects[j].second))
                << name << " on " << rects[j].first << " " << Name(shape);
    }
    // Only the two hints are held to the middle rectangle; other panels are free to reach into it,
    // so a new hint has to be added to this condition by name to be covered.
    for (const auto& [name, r] : rects) {
        if (name == "gunUpgradeMessage" || name == "TapTutorial") {
            EXPECT_FALSE(Overlap(r, layout->MiddleRect())) << name << " " << Name(shape);
        }
    }
}

// Every label the turn can show, with the longest words it will hold, fits inside its box.
TEST_P(HudLayoutTest, EveryLabelShownFitsItsBoxWithItsLongestWords) {
    const Shape shape = GetParam();
    Canvas* canvas = hud.canvas->GetComponent<Canvas>();
    canvas->SetScreenSize({static_cast<float>(shape.width), static_cast<float>(shape.height)});
    hud.loadingScreen->SetActive(false);
    (shape.versus ? hud.multiplayerModeUI : hud.levelsModeUi)->SetActive(true);
    hud.hud->ShowGunUpgradeMessage();
    for (GameObject* shown : {hud.tapTutorial, hud.hud->cancelBtn.get(), hud.hud->IsRushTime.get(),
                              hud.hud->roundInfoObject.get()})
        shown->SetActive(true);
    // The texts are written after the message and the objects are switched on but before the
    // frame, so the layout that is measured already holds these words.
    SetTextIfAlive(hud.hud->roundStartingText, "Rival`s Turn");
    SetTextIfAlive(hud.hud->roundinfoText, "Round 5 (5/5)");
    SetTextIfAlive(hud.hud->windTextValue, "88.88");
    SetTextIfAlive(hud.offlineUI->ScoreText, "188.5/200");
    SetTextIfAlive(hud.offlineUI->roundText, "10/10");
    SetTextIfAlive(hud.onlineUI->roundText, "5/5");
    SetTextIfAlive(hud.hud->turnOwnerText, "Rival`s Turn");
    SetTextIfAlive(hud.turnClock.seconds, "00 : 20");
    SetTextIfAlive(hud.turnClock.rushSeconds, "01 : 30");
    // A name of the most letters a player may type, and the longest of the bots' names.
    const std::string names[] = {"Maximilian Bauer", "Hunter_Gatherer"};
    // Ties the sample to the typing limit: "Maximilian Bauer" has 16 characters. If the limit
    // changes, the test stops here instead of measuring with a name that is no longer the longest.
    ASSERT_EQ(names[0].size(), static_cast<size_t>(PlayerNameHandler::kNameCharacterLimit));
    for (int id = 0; id < 2; ++id) {
        SetTextIfAlive(hud.playerPanels[id]->nameText, names[id]);
        SetTextIfAlive(hud.playerPanels[id]->ScoreText, "100");
    }
    h.Frame();
    // Overflowing labels are gathered into one string, so a single failure names all of them with
    // their text.
    std::string spilling;
    for (const Text* text : TextFit::Overflowing(*hud.canvas, canvas->scaleFactor()))
        spilling += " [" + text->gameObject()->name + ": " + text->text + "]";
    EXPECT_EQ(spilling, "") << Name(shape);
}

// Through the raised scope only the lens shows the range: black covers every other point of the screen,
// and the panels of the turn are drawn over it.
TEST_P(HudLayoutTest, TheScopesBlackCoversTheScreenOutsideTheLensUnderThePanels) {
    const Shape shape = GetParam();
    auto* canvas = hud.canvas->GetComponent<Canvas>();
    canvas->SetScreenSize({static_cast<float>(shape.width), static_cast<float>(shape.height)});
    hud.loadingScreen->SetActive(false);
    hud.hud->scope->SetActive(true);
    h.Frame();

    auto* mask = hud.hud->scope->GetComponent<ScopeMask>();
    // An assertion rather than an expectation, since the lens is dereferenced just below.
    ASSERT_TRUE(mask && mask->lens) << Name(shape);
    const Vector2 size = canvas->size();
    const Rect lens = mask->lens->GetWorldRect();
    // The lens is a centred square as wide as the canvas's shorter side. On a canvas of 1280 by
    // 720 it would be 720 wide, leaving 280 on the left and on the right for the bars; on an
    // upright canvas the gaps lie above and below.
    EXPECT_NEAR(lens.width, std::min(size.x, size.y), 0.5f) << Name(shape);
    EXPECT_NEAR(lens.height, lens.width, 0.5f) << Name(shape);
    EXPECT_NEAR(lens.center().x, size.x / 2, 0.5f) << Name(shape);
    EXPECT_NEAR(lens.center().y, size.y / 2, 0.5f) << Name(shape);
    // Samples a grid from 0.005 to about 0.995 of each side, 31 steps each way or 961 points, so
    // the outermost samples lie just inside the screen's edges, where a bar that is too short
    // would show.
    for (float fx = 0.005f; fx < 1.0f; fx += 0.033f)
        for (float fy = 0.005f; fy < 1.0f; fy += 0.033f) {
            const Vector2 point{fx * size.x, fy * size.y};
            bool covered = lens.Contains(point);
            for (const auto& bar : mask->bars)
                covered = covered || bar->GetWorldRect().Contains(point);
            ASSERT_TRUE(covered) << point.x << "," << point.y << " " << Name(shape);
        }
    // Siblings are drawn in index order, so a lower index lies underneath. The comparison needs
    // the scope and the listed panels to share one parent, which is why the wind panel is reached
    // through its child's parent.
    const int scopeAt = hud.hud->scope->transform()->GetSiblingIndex();
    for (GameObject* above :
         {hud.levelsModeUi, hud.multiplayerModeUI, hud.hud->WindUIObject->transform()->parent()->gameObject(),
          hud.hud->cancelBtn.get()})
        EXPECT_LT(scopeAt, above->transform()->GetSiblingIndex()) << above->name << " " << Name(shape);
}

// Each parameterised test above runs once per value: wide, upright and larger wide screens, each
// with the ladder and with the versus panels.
INSTANTIATE_TEST_SUITE_P(Screens, HudLayoutTest,
                         ::testing::Values(Shape{1280, 720, false}, Shape{1280, 720, true},
                                           Shape{720, 1280, false}, Shape{720, 1280, true},
                                           Shape{1920, 1080, false}, Shape{1920, 1080, true}));

using HudTest = testing::HudTest;

TEST_F(HudTest, TheLongHintNarrowsToAPhoneScreenAndWrapsInsideItsStrip) {
    hud.canvas->GetComponent<Canvas>()->SetScreenSize({720, 1280});
    hud.loadingScreen->SetActive(false);
    hud.hud->ShowGunUpgradeMessage();
    h.Frame();
    auto* strip = hud.hud->gunUpgradeMessage->GetComponent<RectTransform>();
    const float canvasWidth = hud.canvas->GetComponent<Canvas>()->size().x;
    EXPECT_LE(strip->GetWorldRect().width, canvasWidth);
    EXPECT_LT(strip->GetWorldRect().width, 1400.0f);
    // Relies on the order of the strip's children: the label must stay the second one. Its box
    // equals the strip's, so text that wraps within the label also stays within the strip.
    auto* label = strip->transform()->GetChild(1)->gameObject()->GetComponent<RectTransform>();
    EXPECT_EQ(label->GetWorldRect(), strip->GetWorldRect());
}

// A rival's name may be of any length and in any script: on either panel, at any screen shape, it fits
// its box, which keeps clear of the flag and the avatar and inside the panel.
TEST_F(HudTest, ANameOfAnyLengthOrScriptFitsBesideItsFlagAndAvatar) {
    hud.loadingScreen->SetActive(false);
    hud.multiplayerModeUI->SetActive(true);
    Canvas* canvas = hud.canvas->GetComponent<Canvas>();
    // The names are set straight on the player, so the typing limit does not apply. They mix a
    // short name, runs of the wide letter W up to 64 long, scripts without spaces to break at, and
    // two scripts in one name.
    const std::string names[] = {"Ayla",
                                 "WWWWWWWWWWWWWWWW",
                                 std::string(64, 'W'),
                                 "Plate_Smasher2",
                                 "李伟",
                                 "さくらさくらさくらさくらさくら",
                                 "Kim 민준"};
    for (const Vector2 screen :
         {Vector2{1280, 720}, Vector2{1920, 1080}, Vector2{1024, 768}, Vector2{720, 1280}})
        for (const std::string& name : names)
            for (int id = 0; id < 2; ++id) {
                // The width alone identifies the screen in a failure message, because the four
                // widths differ.
                const std::string what = name + " on panel " + std::to_string(id) + " at " +
                                         std::to_string(static_cast<int>(screen.x));
                canvas->SetScreenSize(screen);
                PlayerUIController* panel = hud.playerPanels[id];
                GameObject* shooter = GameObject::Create("Shooter");
                shooter->SetActive(false);
                auto* player = shooter->AddComponent<PlayerController>();
                player->playerName = name;
                player->countryCode = "JP";
                // The name has to be handed over before the frame, since the fit is measured on
                // what that frame laid out.
                panel->InitData(player);
                h.Frame();
                EXPECT_TRUE(TextFit::Fits(*panel->nameText, canvas->scaleFactor())) << what;
                const Rect box = panel->nameText->GetComponent<RectTransform>()->GetWorldRect();
                for (const Image* picture : {panel->flagImage.get(), panel->awatarImg.get()})
                    EXPECT_FALSE(Overlap(box, picture->GetComponent<RectTransform>()->GetWorldRect()))
                        << what << " runs into " << picture->gameObject()->name;
                // The boxes are upright rectangles, so holding two opposite corners is enough to
                // hold the whole name box.
                const Rect outline = panel->GetComponent<RectTransform>()->GetWorldRect();
                EXPECT_TRUE(outline.Contains(box.min()) && outline.Contains(box.max())) << what;
            }
}

}  // namespace
}  // namespace stel

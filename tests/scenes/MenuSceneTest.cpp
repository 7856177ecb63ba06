// The menu scene as the game builds it, headless: its panels and overlays, the mode locks, the level
// grid, the versus strip and the roads into a match.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/AdsManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/input/InputDriver.h"
#include "engine/platform/Settings.h"
#include "engine/render/PlatformEvent.h"
#include "engine/render/PlatformInput.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "frontend/CharacterSlectionMenuManager.h"
#include "frontend/GunUnlocked.h"
#include "frontend/MainMenuManager.h"
#include "match/MConstants.h"
#include "match/MatchSetup.h"
#include "match/MultiPlayerGame.h"
#include "profile/PlayerDataController.h"
#include "progression/CenterOnChild.h"
#include "progression/LevelSelectionMenuManager.h"
#include "progression/LevelUIController.h"
#include "progression/MTLevelSelectionManager.h"
#include "progression/MTLevelUIController.h"
#include "progression/ModeSelectionMenu.h"
#include "progression/SCMissionManager.h"
#include "progression/SCMissionUIItem.h"
#include "scenes/AdsBuilder.h"
#include "scenes/GameScenes.h"
#include "services/ads/AdNetwork.h"
#include "services/net/NetworkClient.h"
#include "tests/support/Harness.h"
#include "util/GameNames.h"
#include "util/MainMenuRequests.h"

namespace stel {
namespace {

// The game keeps its menu, match constants, network client and settings in statics, so each test
// starts from reset values and a freshly loaded menu scene, then drives it by captions and
// handlers. Tests write to the live profile and have to show a screen again, or reload the scene,
// before its widgets are expected to follow.
class MenuScene : public ::testing::Test {
protected:
    void SetUp() override {
        MConstants::ResetToStartValues();
        MultiPlayerGame::ResetToStartValues();
        NetworkClient::Instance().Reset();
        // Set after the resets, so they cannot overwrite it, and before the scene loads, because
        // the entry into the menu is what reads it.
        MConstants::isShowName = false;  // a returning player: the name panel does not open on entry
        GameScenes::RegisterAll();
        SceneManager::LoadScene(SceneNames::Menu);
        game.Frame();
        ASSERT_TRUE(MainMenuManager::Instance);
    }
    // These statics outlive the fixture, so what a test leaves behind would reach the next one.
    // Settings::Reset also drops the overrides that tests make, such as the advert mode and the
    // unlock threshold.
    void TearDown() override {
        NetworkClient::Instance().Reset();
        MConstants::ResetToStartValues();
        MultiPlayerGame::ResetToStartValues();
        MConstants::isShowName = true;
        Settings::Reset();
    }

    static MainMenuManager& Menu() { return *MainMenuManager::Instance; }
    // Hands out a reference to the live data, so an assignment through it changes what the menu
    // and the match read next.
    static PlayerDataSerializeable& Profile() { return PlayerDataController::Instance->playerData; }

    // The visible button of that caption, or null.
    static Button* Find(const std::string& caption, GameObject* under = nullptr) {
        // With no object given, the search covers every root of the active scene; passing a panel
        // or overlay keeps an equal caption elsewhere from matching.
        std::vector<GameObject*> roots =
            under ? std::vector<GameObject*>{under} : SceneManager::GetActiveScene()->GetRootGameObjects();
        // The caption must equal the first Text found under the button, and the first match in
        // root order wins. Only visibility is checked, not whether the button is interactable, so
        // a locked level's button is found as well.
        for (GameObject* root : roots)
            for (Button* b : root->GetComponentsInChildren<Button>())
                if (b->gameObject()->activeInHierarchy())
                    if (Text* t = b->gameObject()->GetComponentInChildren<Text>(); t && t->text == caption)
                        return b;
        return nullptr;
    }
    // A missing button ends this helper with a fatal failure, but the calling test runs on. The
    // frame after the click lets the menu act on it before the next lookup.
    void Click(const std::string& caption) {
        Button* b = Find(caption);
        ASSERT_NE(b, nullptr) << "no button " << caption;
        b->Click();
        game.Frame();
    }
    // Runs the lobby's offline road until the match scene is up.
    void ReachMatch() {
        ASSERT_TRUE(
            game.RunUntil([] { return SceneManager::GetActiveScene()->name() == SceneNames::Match; }, 30.0f));
    }
    // Reads the panel's own active flag, not that of its parents, and needs a filled slot in the
    // list for that enum value.
    static bool Shown(MenuNames m) { return Menu().menusList[Index(m)]->activeSelf(); }
    static bool Shown(SubMenuNames s) { return Menu().subMenusList[Index(s)]->activeSelf(); }

    // Shows the mode screen again, as a player coming back to it sees it.
    void ReopenModes() {
        // Passing through the main menu makes the mode panel go away and come back. The locks and
        // the hidden unlock's click count are refreshed by that showing, so writing to the profile
        // alone would leave them stale.
        Menu().showMenu(MenuNames::MAIN_MENU);
        Menu().showMenu(MenuNames::MODE_SELCT_MENU);
        game.Frame();
    }

    // Constructed before SetUp runs and destroyed after TearDown, so frames can be run in both.
    testing::Harness game;
};

TEST_F(MenuScene, EveryPanelHasABackButtonAndEveryOverlayCloses) {
    // Index 0 is left out: only the panels from 1 upwards have to offer a way back.
    for (int m = 1; m < kMenuCount; ++m) {
        Menu().showMenu(static_cast<MenuNames>(m));
        game.Frame();
        ASSERT_NE(Find("BACK", Menu().menusList[m].get()), nullptr) << "panel " << m;
    }
    for (int s = 0; s < kSubMenuCount; ++s) {
        // The overlay list may have empty slots; these are passed over rather than shown.
        if (!Menu().subMenusList[s]) continue;
        Menu().showSubMenu(static_cast<SubMenuNames>(s));
        game.RunFor(s == Index(SubMenuNames::LOADING) ? 10.5f
                                                      : 0.1f);  // the loading screen offers its way back late
        GameObject* overlay = Menu().subMenusList[s].get();
        // The captions are tried in order and the first one present is clicked, so an overlay with
        // both CLOSE and CLAIM is left without taking the reward.
        Button* out = Find("CLOSE", overlay);
        if (!out) out = Find("BACK", overlay);
        if (!out) out = Find("NO", overlay);
        if (!out) out = Find("CLAIM", overlay);  // a reward closes once it is taken
        ASSERT_NE(out, nullptr) << "overlay " << s;
        out->Click();
        // Checked with no frame in between, so the click itself has to close the overlay. The key
        // press below gets a frame, because input is read while a frame runs.
        EXPECT_FALSE(overlay->activeSelf()) << "overlay " << s;
        // The back key closes it as well.
        Menu().showSubMenu(static_cast<SubMenuNames>(s));
        // The key has to be held across a frame for the menu to see it, and released afterwards so
        // that the next overlay gets a new press.
        InputDriver::PressKey(KeyCode::Escape);
        game.Frame();
        InputDriver::ReleaseKey(KeyCode::Escape);
        EXPECT_FALSE(overlay->activeSelf()) << "overlay " << s;
    }
}

TEST_F(MenuScene, TheMainRoadIsLabelled) {
    for (const char* label : {"PLAY", "WEAPONS", "MISSIONS", "ISLAND", "SETTINGS"})
        EXPECT_NE(Find(label), nullptr) << label;
    Click("PLAY");
    EXPECT_TRUE(Shown(MenuNames::MODE_SELCT_MENU));
    for (const char* label : {"RIFLE", "BOTTLES", "VERSUS", "RUSH"})
        EXPECT_NE(Find(label), nullptr) << label;
    Click("RIFLE");
    // All thirty numbers must be visible although most levels are still locked, since the lookup
    // ignores whether a button can be pressed.
    for (int level = 1; level <= 30; ++level)
        EXPECT_NE(Find(std::to_string(level)), nullptr) << level;
}

TEST_F(MenuScene, ModeLocksOpenAtTheirThresholds) {
    // The first three numbers are the highest unlocked level of each ladder; the flags tell which
    // lock objects should then be showing.
    struct Case {
        int rifle, bottle, versus;
        bool versusLocked, bottleLocked, rushLocked;
    };
    // The rows stand on both sides of each threshold. Bottles open at rifle 6; versus at rifle 9,
    // bottle 9 or versus 2; rush at rifle 11 or bottle 11. For example, rifle 8 still shows the
    // versus lock and rifle 9 does not, while bottle 11 opens versus and rush but leaves the
    // bottle mode locked.
    const Case cases[] = {
        {1, 1, 1, true, true, true},     {5, 1, 1, true, true, true},   {6, 1, 1, true, false, true},
        {8, 1, 1, true, false, true},    {9, 1, 1, false, false, true}, {10, 1, 1, false, false, true},
        {11, 1, 1, false, false, false}, {1, 8, 1, true, true, true},   {1, 9, 1, false, true, true},
        {1, 11, 1, false, true, false},  {1, 1, 2, false, true, true},
    };
    // Fetched once for all rows: reopening the screen shows the same panel again and does not
    // rebuild it.
    auto* modes = Menu().menusList[Index(MenuNames::MODE_SELCT_MENU)]->GetComponent<ModeSelectionMenu>();
    for (const Case& c : cases) {
        Profile().LastUnlockedLevel = c.rifle;
        Profile().LastUnlockedLevelBottle = c.bottle;
        Profile().LastUnlockedLevelMultiPlayer = c.versus;
        ReopenModes();
        EXPECT_EQ(modes->modeLock->activeSelf(), c.versusLocked)
            << c.rifle << "/" << c.bottle << "/" << c.versus;
        EXPECT_EQ(modes->modeLockFunmode->activeSelf(), c.bottleLocked) << c.rifle << "/" << c.bottle;
        EXPECT_EQ(modes->modeLockRushmode->activeSelf(), c.rushLocked) << c.rifle << "/" << c.bottle;
    }
    // A lock says why it is there.
    Profile().LastUnlockedLevel = Profile().LastUnlockedLevelMultiPlayer = 1;
    ReopenModes();
    // The lock object carries a button of its own, and pressing it opens the explanation instead
    // of the mode.
    modes->modeLock->GetComponent<Button>()->Click();
    EXPECT_TRUE(Shown(SubMenuNames::LOCK_INFO));
}

TEST_F(MenuScene, TheHiddenTestUnlockFiresOnlyAboveItsThreshold) {
    // Overridden before the screen is reopened, so the showing under test already runs with the
    // new threshold.
    Settings::Override(ModeSelectionMenu::UnlockThresholdSetting, "3");
    ReopenModes();
    auto* modes = Menu().menusList[Index(MenuNames::MODE_SELCT_MENU)]->GetComponent<ModeSelectionMenu>();
    for (int i = 0; i < 3; ++i)
        modes->OnTestBuildUnlockClick();
    // The count must exceed the threshold, not just reach it: with 3 set, three clicks leave level
    // 1 and the fourth raises it to 25.
    EXPECT_EQ(Profile().LastUnlockedLevel, 1);
    modes->OnTestBuildUnlockClick();
    EXPECT_EQ(Profile().LastUnlockedLevel, 25);
    EXPECT_EQ(Profile().LastUnlockedLevelMultiPlayer, 25);
    EXPECT_EQ(Profile().PlayerGold, 500000);
    EXPECT_EQ(Menu().PlayerGoldText->text, "500000");
    EXPECT_FALSE(modes->modeLockRushmode->activeSelf());
    // A new showing counts again from 0.
    Profile().LastUnlockedLevel = 1;
    // The level is put back to 1 first, so a count carried over from the four earlier clicks would
    // show as another jump to 25.
    ReopenModes();
    modes->OnTestBuildUnlockClick();
    EXPECT_EQ(Profile().LastUnlockedLevel, 1);
}

TEST_F(MenuScene, ALadderLevelStartsItsMatchWithNoFee) {
    Profile().LastUnlockedLevel = 4;
    // An amount below the lowest versus fee checked in this suite, 100, so a fee taken by mistake
    // could not go unnoticed; the same 50 must remain once the match is up.
    Profile().PlayerGold = 50;
    Click("PLAY");
    Click("RIFLE");
    EXPECT_NE(Find("4"), nullptr);
    Button* locked = Find("5");
    ASSERT_NE(locked, nullptr);
    // Level 5 is the first past the frontier of 4. It is drawn but cannot be pressed while no
    // video is on offer.
    EXPECT_FALSE(locked->interactable);
    Click("3");
    EXPECT_EQ(Profile().currentSelectLevel, 3);
    ReachMatch();
    EXPECT_EQ(MConstants::CurrentLevelNumber, 3);
    EXPECT_TRUE(MultiPlayerGame::isSinglePlayer);
    EXPECT_EQ(Profile().PlayerGold, 50);
}

// The start screen and the mode screen open the ranges too; whatever match the player chose last, a
// range reached there plays the rifle ladder at the selected level.
TEST_F(MenuScene, TheRangesFromTheStartAndModeScreensPlayTheRifleLadder) {
    for (bool fromModes : {false, true}) {
        SCOPED_TRACE(fromModes ? "mode screen" : "start screen");
        // The previous pass ended inside a range, so the menu has to be loaded again before its
        // buttons can be found.
        SceneManager::LoadScene(SceneNames::Menu);
        game.Frame();
        Profile().LastUnlockedLevel = 5;
        Profile().currentSelectLevel = 5;
        // Applied after the menu has loaded and before any click, so the road to the range itself
        // has to replace the versus setup. Otherwise the game mode and the single-player flag
        // below would still be those of versus.
        MatchSetup::For(MatchKind::Versus, 2).Apply();  // a versus match was the last choice
        if (fromModes) Click("PLAY");
        Click("RANGES");
        ASSERT_TRUE(Shown(MenuNames::ENVIORNMENT_SELECTION));
        Click("STADIUM");
        ASSERT_TRUE(game.RunUntil(
            [] { return SceneManager::GetActiveScene()->name() == SceneNames::Environment(1); }, 30.0f));
        EXPECT_EQ(MConstants::CurrentGameMode, MConstants::GAME_MODES::SINGLE_PLAYER);
        EXPECT_EQ(MConstants::CurrentLevelNumber, 5);
        EXPECT_TRUE(MultiPlayerGame::isSinglePlayer);
    }
}

TEST_F(MenuScene, TheBottleLadderAndRushStartFromTheModeScreen) {
    // Rifle level 12 is past both thresholds needed here, 6 for the bottles and 11 for rush, so
    // neither mode is locked.
    Profile().LastUnlockedLevel = 12;
    Profile().LastUnlockedLevelBottle = 2;
    Profile().currentSelectRushLevel = 0;
    Click("PLAY");
    Click("BOTTLES");
    EXPECT_EQ(MConstants::CurrentGameMode, MConstants::GAME_MODES::BOTTLE);
    Click("2");
    EXPECT_EQ(Profile().currentSelectBottleLevel, 2);
    ReachMatch();

    SceneManager::LoadScene(SceneNames::Menu);
    game.Frame();
    Click("PLAY");
    Click("RUSH");
    EXPECT_TRUE(MultiPlayerGame::isRushMode);
    // The selection was set to 0 above, which is no playable level; starting rush has to lift it
    // to 1, and the match takes that same number.
    EXPECT_EQ(Profile().currentSelectRushLevel, 1);
    EXPECT_EQ(MConstants::CurrentLevelNumber, 1);
    EXPECT_EQ(Profile().CurrentMode, 4);
    ReachMatch();
}

TEST_F(MenuScene, VersusCardsShowFeeAndPrizeAndTakeTheFeeOnlyWhenGoldCoversIt) {
    struct Fee {
        int level, fee;
    };
    // Cards up to 20 are playable and 21 is the first locked one, which the check after the loop
    // relies on.
    Profile().LastUnlockedLevelMultiPlayer = 20;
    Click("PLAY");
    Click("VERSUS");
    GameObject* strip = Menu().menusList[Index(MenuNames::MT_LEVEL_SELECTION)].get();
    // The fees fit 100 gold for each started block of five levels, and the prize is twice the fee.
    // Level 5 ends the first block at 100, level 6 starts the second at 200, and level 11 is in
    // the third, so it costs 300 and pays 600.
    for (Fee f : {Fee{5, 100}, Fee{6, 200}, Fee{11, 300}, Fee{16, 400}}) {
        GameObject* card = GameObject::Find("Card" + std::to_string(f.level));
        ASSERT_NE(card, nullptr);
        auto texts = card->GetComponentsInChildren<Text>();
        // Looks a text up by its object's name. A missing one yields an empty string, so the
        // comparison fails with a readable message instead of stopping on a null pointer.
        auto text = [&](const std::string& name) {
            for (Text* t : texts)
                if (t->gameObject()->name == name) return t->text;
            return std::string();
        };
        EXPECT_EQ(text("LevelNo"), "Level " + std::to_string(f.level));
        EXPECT_EQ(text("FeeText"), std::to_string(f.fee));
        EXPECT_EQ(text("PrizeText"), std::to_string(2 * f.fee));
    }
    EXPECT_EQ(Find("21", strip), nullptr) << "a locked card offers no play button";

    // One gold short of level 6's fee of 200: the click must open the refusal and take nothing.
    Profile().PlayerGold = 199;
    Click("6");
    EXPECT_TRUE(Shown(SubMenuNames::NOT_ENOUGH_GOLD));
    EXPECT_EQ(Profile().PlayerGold, 199);
    Menu().CloseSubMenu();
    // Exactly the fee is enough, and paying it leaves 0.
    Profile().PlayerGold = 200;
    Click("6");
    ReachMatch();
    EXPECT_EQ(MConstants::MatchFee, 200);
    EXPECT_EQ(Profile().currentSelectLevelMultiPlayer, 6);
    EXPECT_EQ(Profile().PlayerGold, 0);
}

// With no ad facade in the run a video is never ready: the player hears so, and nothing is granted
// before the video's success would arrive.
TEST_F(MenuScene, VideoUnlocksWaitForTheirVideo) {
    Profile().LastUnlockedLevel = 4;
    Profile().currentSelectLevel = 2;
    Click("PLAY");
    Click("RIFLE");
    // The handler is called directly because without a ready video the button of level 5 is not
    // interactable, so a player's press would not arrive here.
    LevelSelectionMenuManager::Instance->onLevelClick(Find("5")->GetComponent<LevelUIController>());
    EXPECT_TRUE(Shown(SubMenuNames::NO_VIDEO_POPUP));
    EXPECT_EQ(Profile().LastUnlockedLevel, 4);
    // Stands in for the answer of a video watched to its end. The frontier and the selected level
    // each move on by one, from 4 to 5 and from 2 to 3, so the selection does not jump to the
    // level just opened.
    LevelSelectionMenuManager::Instance->UnlockLevel();
    EXPECT_EQ(Profile().LastUnlockedLevel, 5);
    EXPECT_EQ(Profile().currentSelectLevel, 3);
    EXPECT_EQ(MConstants::CurrentLevelNumber, 3);
    EXPECT_TRUE(Find("5")->interactable);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), SceneNames::Menu) << "an unlock starts no match";

    Menu().CloseSubMenu();
    Profile().LastUnlockedLevelMultiPlayer = 3;
    Profile().PlayerGold = 0;
    // A fee left over from an earlier choice. It must survive the refused click and drop to 0 only
    // when the unlock is granted.
    MConstants::MatchFee = 100;
    Menu().showMenu(MenuNames::MT_LEVEL_SELECTION);
    game.Frame();
    MTLevelSelectionManager::Instance->OnFreeEntryClick(
        GameObject::Find("Card3")->GetComponent<MTLevelUIController>());
    EXPECT_TRUE(Shown(SubMenuNames::NO_VIDEO_POPUP));
    EXPECT_EQ(MConstants::MatchFee, 100);
    // Unlike the rifle unlock above, this one goes on into a match. It carries no argument: the
    // level comes from the card passed to the free entry click.
    MTLevelSelectionManager::Instance->UnlockLevel();
    game.Frame();
    EXPECT_EQ(MConstants::MatchFee, 0);
    EXPECT_EQ(MConstants::CurrentLevelNumber, 3);
    ReachMatch();
}

// With the ad network serving, the level past the frontier and a free versus entry are offered while a
// video is ready, and only a video watched to its end opens them.
TEST_F(MenuScene, AFreeLevelUnlockAndAFreeEntryArePaidOnlyByAVideoWatchedToItsEnd) {
    AdNetwork& network = AdNetwork::Get();
    network.settings = AdNetworkSettings{};
    AdsBuilder::CreatePersistent();
    // Gives the network time to have a video ready before the grid opens, since the free offer on
    // level 5 depends on one.
    game.RunFor(2.5f);
    Profile().LastUnlockedLevel = 4;
    Profile().currentSelectLevel = 2;
    Click("PLAY");
    Click("RIFLE");
    auto* five = Find("5")->GetComponent<LevelUIController>();
    EXPECT_TRUE(five->freeLockedImage->activeSelf());
    EXPECT_TRUE(five->levelButton->interactable);
    // Only the level right after the frontier is offered for a video; with level 4 unlocked, 6
    // stays shut.
    EXPECT_FALSE(Find("6")->interactable);
    // Plays the open video for the given time and then closes it. Two seconds are too short to
    // earn anything, while five and a half count as watched to the end.
    auto watch = [&](float seconds) {
        ASSERT_TRUE(network.showing());
        game.RunFor(seconds);
        network.CloseShowing();
        game.RunFor(1.5f);  // the answer, and the next video loaded
    };
    LevelSelectionMenuManager::Instance->onLevelClick(five);
    watch(2.0f);
    // Closing early grants nothing, and the same card can be clicked again once the next video has
    // loaded.
    EXPECT_EQ(Profile().LastUnlockedLevel, 4);
    LevelSelectionMenuManager::Instance->onLevelClick(five);
    watch(5.5f);
    EXPECT_EQ(Profile().LastUnlockedLevel, 5);
    EXPECT_EQ(Profile().currentSelectLevel, 3);

    Profile().LastUnlockedLevelMultiPlayer = 3;
    Profile().PlayerGold = 0;
    MConstants::MatchFee = 100;
    // Back to the mode screen first, so that the versus button is visible and the strip is opened
    // after the profile was changed.
    Menu().showMenu(MenuNames::MODE_SELCT_MENU);
    game.Frame();
    Click("VERSUS");
    auto* card = GameObject::Find("Card3")->GetComponent<MTLevelUIController>();
    EXPECT_TRUE(card->freeEntryBtn->activeSelf());
    MTLevelSelectionManager::Instance->OnFreeEntryClick(card);
    watch(5.5f);
    EXPECT_EQ(MConstants::MatchFee, 0);
    ReachMatch();
}

TEST_F(MenuScene, TheTestBuildWarningShowsExactlyWhileTheAdvertsAreTestAdverts) {
    EXPECT_FALSE(Menu().warninMsg->activeSelf());  // no ad facade at all
    for (const char* mode : {"test", "on"}) {
        Settings::Override("adsMode", mode);
        // The facade survives scene loads, so the one from the previous pass is removed at once,
        // before its successor is built under the new setting.
        if (AdsManager::instance) Object::DestroyImmediate(AdsManager::instance->gameObject());
        AdsBuilder::CreatePersistent();
        SceneManager::LoadScene(SceneNames::Menu);
        game.RunFor(0.1f);
        EXPECT_EQ(Menu().warninMsg->activeSelf(), std::string(mode) == "test") << mode;
    }
}

// With adverts on, the online choice carries the medium-rectangle slot, the mode screen the
// cross-promotion strip and the main menu the promotion button, each clear of every button of its
// screen; with adverts off no screen carries any of them.
TEST_F(MenuScene, TheAdvertSlotAndThePromotionsSitClearOfTheButtonsAndGoWithTheAdverts) {
    struct Piece {
        MenuNames screen;
        const char* name;
    };
    const Piece pieces[] = {{MenuNames::MULTI_SELECTION, "MrecSlot"},
                            {MenuNames::MODE_SELCT_MENU, "CrossPromotion"},
                            {MenuNames::MAIN_MENU, "PromoButton"}};
    // The comparisons are strict, so rectangles that merely touch do not overlap: one spanning 0
    // to 10 and another starting at 10 are clear of each other.
    const auto overlap = [](const Rect& a, const Rect& b) {
        return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
    };
    AdNetwork& network = AdNetwork::Get();
    // The network object is shared by the whole process and the fixture's TearDown does not touch
    // it, so the mode is kept here and put back at the end.
    const AdsMode before = network.settings.mode;
    for (AdsMode mode : {AdsMode::On, AdsMode::Off}) {
        network.settings.mode = mode;
        SceneManager::LoadScene(SceneNames::Menu);
        game.Frame();
        for (const Piece& piece : pieces) {
            GameObject* screen = Menu().menusList[Index(piece.screen)].get();
            Transform* found = screen->transform()->Find(piece.name);
            // Checks both directions at once: the piece must exist with adverts on and must be
            // missing with them off.
            ASSERT_EQ(found != nullptr, mode == AdsMode::On) << piece.name;
            if (!found) continue;
            const Rect area = found->gameObject()->GetComponent<RectTransform>()->GetWorldRect();
            for (Button* b : screen->GetComponentsInChildren<Button>(true)) {
                // The promotion may itself be a button or contain some; these lie inside the area
                // by design and are not counted as covered.
                if (b->transform()->IsChildOf(found)) continue;
                EXPECT_FALSE(overlap(area, b->GetComponent<RectTransform>()->GetWorldRect()))
                    << piece.name << " covers " << b->gameObject()->name;
            }
        }
    }
    network.settings.mode = before;
}

// The menu's way to the island opens with rifle level 3, as the results' does; the row closes up without it.
TEST_F(MenuScene, TheIslandButtonShowsFromRifleLevelThree) {
    for (const int level : {2, 3}) {
        Profile().LastUnlockedLevel = level;
        // The menu is loaded again after the profile changes, so that the row is laid out for the
        // new level.
        SceneManager::LoadScene(SceneNames::Menu);
        game.RunFor(0.1f);
        Button* island = Find("ISLAND");
        EXPECT_EQ(island != nullptr, level >= 3) << "level " << level;
        Button* settings = Find("SETTINGS");
        ASSERT_NE(settings, nullptr);
        const float rowCentre =
            settings->transform()->parent()->GetComponent<RectTransform>()->GetWorldRect().center().x;
        Button* weapons = Find("WEAPONS");
        const float left = weapons->GetComponent<RectTransform>()->GetWorldRect().x;
        const float right = settings->GetComponent<RectTransform>()->GetWorldRect().max().x;
        // The weapons button begins the row and the settings button ends it, so the midpoint of
        // their outer edges is the middle of the row. With edges at 100 and 500 that is 300, which
        // must match the parent's centre within half a unit.
        EXPECT_NEAR((left + right) / 2, rowCentre, 0.5f) << "the row stays centred at level " << level;
    }
}

// A mission's claim pays straight into the profile and the rank-up screen moves the rank on; the header
// reads both from the profile, the gold sliding to its new value.
TEST_F(MenuScene, TheHeaderFollowsTheGoldOfAMissionClaimAndTheRankOfARankUp) {
    // Progress is saved before the missions open, so the item is already claimable when it is
    // drawn.
    SCMissionManager::SaveMissionData(MISSIONS::WATCH_AD, 1);
    Click("MISSIONS");
    game.RunFor(0.5f);
    SCMissionUIItem* video = nullptr;
    for (GameObject* root : SceneManager::GetActiveScene()->GetRootGameObjects())
        for (SCMissionUIItem* item : root->GetComponentsInChildren<SCMissionUIItem>())
            if (item->missionItem.itemMission == MISSIONS::WATCH_AD) video = item;
    ASSERT_NE(video, nullptr);
    ASSERT_EQ(video->missionItem.countToGetreward, 1);
    const int before = Profile().PlayerGold;
    ASSERT_TRUE(video->getRewardBtn && video->getRewardBtn->AcceptsInput());
    video->getRewardBtn->Click();
    // Long enough for the sliding gold text to arrive at its final value; compared earlier, it
    // could still show a number in between.
    game.RunFor(2.0f);
    EXPECT_EQ(Profile().PlayerGold, before + video->missionItem.reward);
    EXPECT_EQ(Menu().PlayerGoldText->text, std::to_string(Profile().PlayerGold));

    Menu().handleBackMenu();  // the missions close
    Menu().showSubMenu(SubMenuNames::LEVEL_UP);
    game.Frame();
    // Searched inside the overlay only, so a mission's own claim button cannot be taken for it.
    Button* claim = Find("CLAIM", Menu().subMenusList[Index(SubMenuNames::LEVEL_UP)].get());
    ASSERT_NE(claim, nullptr);
    claim->Click();
    game.RunFor(2.0f);
    EXPECT_EQ(Profile().Rank, 2);
    EXPECT_EQ(Menu().PlayerRankText->text, "2");
    EXPECT_EQ(Menu().PlayerGoldText->text, std::to_string(Profile().PlayerGold));
}

// A rifle granted by a match greets the player on the weapon screen, the carousel turned to it; a rank-up
// shown on arrival keeps its overlay over the weapon screen.
TEST_F(MenuScene, ARifleGrantedInAMatchIsShownOnTheWeaponScreenAndTryNowEquipsIt) {
    const int granted = GunUnlocked::FirstWinGunId;
    game.Frame();  // the menu on screen has started
    for (bool rankUp : {false, true}) {
        SCOPED_TRACE(rankUp ? "with a rank-up" : "alone");
        // Gun ids count from 1 and the list from 0, so id 3 would sit at index 2. The lock is set
        // on each pass because the first pass opens it.
        Profile().PlayersList[granted - 1].isLocked = true;
        Profile().CurrentSelectedCharacter = 1;
        // The requests are statics that carry a wish from the match into the menu. They must be
        // set before the scene loads, and the gun request is cleared once the menu has taken it
        // up.
        MainMenuRequests::isGoToGrage = true;
        MainMenuRequests::isRankUp = rankUp;
        MainMenuRequests::isGunUnlocked = true;
        SceneManager::LoadScene(SceneNames::Menu);
        game.RunFor(0.5f);
        EXPECT_FALSE(MainMenuRequests::isGunUnlocked);
        EXPECT_TRUE(Shown(MenuNames::WEAPON_MENU));
        EXPECT_EQ(Shown(SubMenuNames::LEVEL_UP), rankUp);
        ASSERT_EQ(Shown(SubMenuNames::GUN_UNLOCKED), !rankUp);
        if (rankUp) continue;
        EXPECT_EQ(Menu().characterSlection->currentCharacter, granted);
        // Already unlocked before the button below is pressed: arriving on the screen grants the
        // rifle, and TRY NOW only equips it.
        EXPECT_FALSE(Profile().PlayersList[granted - 1].isLocked);
        Click("TRY NOW");
        EXPECT_FALSE(Shown(SubMenuNames::GUN_UNLOCKED));
        EXPECT_EQ(Profile().CurrentSelectedCharacter, granted);
        EXPECT_TRUE(Menu().characterSlection->selectedBtn->activeSelf());
        // The way back leads to the mode screen the game-over screen asked for.
        Menu().handleBackMenu();
        EXPECT_TRUE(Shown(MenuNames::MODE_SELCT_MENU));
    }
}

// Opens the versus strip at rest on level 4 with levels up to 30 unlocked, and feeds it platform
// events, so that dragging, gliding and centring run through the real input path.
class VersusStrip : public MenuScene {
protected:
    void SetUp() override {
        // The base has to run first: it loads the scene and creates the menu that the lines below
        // use.
        MenuScene::SetUp();
        Profile().LastUnlockedLevelMultiPlayer = 30;
        Profile().currentSelectLevelMultiPlayer = 4;
        Menu().showMenu(MenuNames::MT_LEVEL_SELECTION);
        centre =
            Menu().menusList[Index(MenuNames::MT_LEVEL_SELECTION)]->GetComponentInChildren<CenterOnChild>();
        ASSERT_NE(centre, nullptr);
        Settle();
    }
    // Time for a glide to die out and the strip to settle; card positions are only meaningful
    // after it.
    void Settle() { game.RunFor(3.0f); }
    // The card whose centre is nearest the strip's centre, by what is drawn.
    int CardAtCentre() const {
        const float middle = centre->GetComponent<RectTransform>()->GetWorldRect().center().x;
        int best = -1;
        float bestDistance = 1e9f;
        for (int i = 0; i < centre->_content->childCount(); ++i) {
            auto* card = centre->_content->GetChild(i)->gameObject()->GetComponent<RectTransform>();
            const float d = std::fabs(card->GetWorldRect().center().x - middle);
            // Strictly nearer, so of two cards equally far away the earlier one is kept.
            if (d < bestDistance) bestDistance = d, best = i;
        }
        // The helper also checks that the strip rests within one unit of a card's centre, so
        // calling it while the strip still moves fails the test.
        EXPECT_LT(bestDistance, 1.0f) << "the strip came to rest off centre";
        return best;
    }
    // Rectangles are in canvas units and events in window pixels, hence the scale factor: at a
    // factor of 2, a centre at 400, 300 becomes 800, 600.
    Vector2 Middle() const {
        return centre->GetComponent<RectTransform>()->GetWorldRect().center() *
               Canvas::RootOf(centre->gameObject())->scaleFactor();
    }
    void Send(PlatformEvent::Kind kind, Vector2 at, float wheel = 0.0f) {
        PlatformEvent e;
        e.kind = kind;
        e.position = at;
        e.wheel = wheel;
        // One fixed id for all events, so that down, move and up belong to the same touch.
        e.finger = 7;
        input.Handle(e);
    }
    // A drag of dx pixels as the window delivers it, by the mouse or a finger, starting on a card; a drag
    // that holds still before letting go leaves no fling.
    void Drag(float dx, bool byFinger, bool fling = false) {
        using K = PlatformEvent::Kind;
        const Vector2 start = Middle();
        Send(byFinger ? K::FingerDown : K::MouseDown, start);
        // The way is split into ten moves with a frame after each, so the strip sees a steady
        // motion: a drag of -200 pixels advances by 20 per frame.
        for (int step = 1; step <= 10; ++step) {
            Send(byFinger ? K::FingerMove : K::MouseMove, start + Vector2{dx * step / 10.0f, 0});
            game.Frame();
        }
        if (!fling) game.RunFor(0.5f);
        Send(byFinger ? K::FingerUp : K::MouseUp, start + Vector2{dx, 0});
    }
    // The distance between neighbouring cards in window pixels. Stored positions fall as the index
    // grows, so the first minus the second is positive; at 100 units apart and a factor of 2, the
    // pitch is 200 pixels.
    float Pitch() const {
        return (centre->_childrenPos[0] - centre->_childrenPos[1]) *
               Canvas::RootOf(centre->gameObject())->scaleFactor();
    }

    PlatformInput input;
    CenterOnChild* centre = nullptr;
};

TEST_F(VersusStrip, ShowsTheSelectedLevelInTheMiddleAndLarger) {
    // Children count from 0, so level 4 is child 3.
    EXPECT_EQ(CardAtCentre(), 3);
    EXPECT_EQ(centre->CurCenterChildItem()->name, "Card4");
    EXPECT_FLOAT_EQ(centre->_content->GetChild(3)->localScale().x, 1.0f);
    EXPECT_FLOAT_EQ(centre->_content->GetChild(4)->localScale().x, 0.9f);
}

TEST_F(VersusStrip, AMouseOrFingerDragComesToRestOnTheNearestCard) {
    struct Case {
        float cards;  // how far the drag moves the strip, in cards (to the left shows later cards)
        bool byFinger;
        int expected;
    };
    int at = 3;
    // Each drag starts where the last one ended. From 3, a pull of 0.3 cards reaches 3.3 and falls
    // back to 3; 0.7 reaches 3.7 and settles on 4; 2.2 reaches 6.2 and settles on 6; 1.6 the other
    // way reaches 4.4 and settles on 4.
    for (Case c : {Case{-0.3f, false, 3}, Case{-0.7f, false, 4}, Case{-2.2f, true, 6}, Case{1.6f, true, 4}}) {
        Drag(c.cards * Pitch(), c.byFinger);
        Settle();
        at = CardAtCentre();
        EXPECT_EQ(at, c.expected) << c.cards;
        EXPECT_FLOAT_EQ(centre->_content->GetChild(at)->localScale().x, 1.0f);
    }
    // Let go while moving, the strip glides on and then settles on a card.
    Drag(-0.7f * Pitch(), false, true);
    Settle();
    // The strip stood on 4. The same 0.7 drag without a fling would end on 5, so only a result of
    // 6 or more proves that it glided on.
    EXPECT_GT(CardAtCentre(), at + 1);
}

TEST_F(VersusStrip, AWheelTurnStepsOneCard) {
    using K = PlatformEvent::Kind;
    // Puts the pointer over the strip before the wheel is turned.
    Send(K::MouseMove, Middle());
    Send(K::Wheel, Middle(), 1.0f);
    Settle();
    EXPECT_EQ(CardAtCentre(), 4);
    // Two turns sent with no frame between them must both count, taking the strip from 4 back to
    // 2.
    Send(K::Wheel, Middle(), -1.0f);
    Send(K::Wheel, Middle(), -1.0f);
    Settle();
    EXPECT_EQ(CardAtCentre(), 2);
}

TEST_F(VersusStrip, TheClosestPositionWalkStopsAtTheFirstThatIsNoCloser) {
    centre->_childrenPos = {100, 0, -100};
    // A value the walk never returns, so the check shows that the index was really written.
    int index = -2;
    // 50 lies 50 away from both 100 and 0. The second child is no closer, so the walk stops and
    // keeps the first.
    EXPECT_FLOAT_EQ(centre->FindClosestChildPos(50, index), 100);
    EXPECT_EQ(index, 0) << "a tie goes to the earlier child";
    // From -60 the distances are 160, 60 and 40, each smaller than the one before, so the walk
    // runs to the last child.
    EXPECT_FLOAT_EQ(centre->FindClosestChildPos(-60, index), -100);
    EXPECT_EQ(index, 2);
    // With no children there is nothing to walk: the position comes back as 0 and the index as -1.
    centre->_childrenPos.clear();
    EXPECT_FLOAT_EQ(centre->FindClosestChildPos(10, index), 0);
    EXPECT_EQ(index, -1);
}

}  // namespace
}  // namespace stel

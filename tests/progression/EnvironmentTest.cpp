// The environment screen: the cards, choosing an open environment, buying a locked one, and the IDs
// with no environment behind them.
#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "match/MultiPlayerGame.h"
#include "progression/EnviornmentSelectionMenu.h"
#include "progression/EnvironmentLockController.h"
#include "progression/EnvironmentPopupManager.h"
#include "tests/support/Harness.h"
#include "tests/support/TestMenu.h"
#include "tests/support/TestProfile.h"

namespace stel {
namespace {

// Each test drives the selection screen against a profile of four ranges and then looks for the
// result in three places: the lobby for a started match, the menu for an opened overlay, and the
// profile for gold, lock and choice. The fixture builds the store first, then the menu with its
// recording lobby, then the screen, whose menu reference must be set before a range is selected.
// IDs start at 1 while the list starts at 0, so range 3 is record 2.
class EnvironmentTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The timed mode flag is static and the card test changes it, so without this reset one
        // test's mode would carry into the next.
        MultiPlayerGame::ResetToStartValues();
        store = testing::MakeProfileStore();
        const int prices[] = {0, 1500, 3000, 6000};
        for (int id = 1; id <= 4; ++id) {
            // Range 1 costs nothing and starts open; ranges 2 to 4 start locked at 1500, 3000 and
            // 6000.
            Profile().envioronmentList.push_back({id, prices[id - 1], id > 1});
            // Best times run from 61 to 64 seconds, so a card showing another range's time would
            // be noticed.
            Profile().BestTime.push_back(60.0f + id);
        }
        menu = testing::MakeMenu(&lobby);
        screen = GameObject::Create("Ranges")->AddComponent<EnviornmentSelectionMenu>();
        screen->menuManger = menu;
    }

    PlayerDataSerializeable& Profile() { return store->playerData; }

    testing::Harness h;
    PlayerDataController* store = nullptr;
    MainMenuManager* menu = nullptr;
    testing::RecordingLobby* lobby = nullptr;
    EnviornmentSelectionMenu* screen = nullptr;
};

TEST_F(EnvironmentTest, AnOpenEnvironmentStartsAnOfflineMatchInItsOwnScene) {
    // The lock is lifted directly in record 1, which is range 2, so the purchase path plays no
    // part here.
    Profile().envioronmentList[1].isLocked = false;
    screen->SelectEnviornMent(2);
    EXPECT_EQ(lobby->levelsToLoad, "GreenRaceTrack");
    EXPECT_EQ(lobby->offline, 1);
    EXPECT_EQ(Profile().CurrentEnvironment, 2);
    EXPECT_FALSE(menu->isLeaveEnable);
    EXPECT_TRUE(testing::IsOpen(menu, SubMenuNames::LOADING));
}

TEST_F(EnvironmentTest, ALockedEnvironmentAsksToConfirmThePriceOrTellsTheShortfall) {
    struct Case {
        int gold;
        SubMenuNames opened;
        const char* required;
    };
    // The two cases sit on either side of range 3's price. With 3000 gold the dialog shows the
    // full price; with 2999 it shows what is missing, 3000 - 2999 = 1.
    for (const Case c : {Case{3000, SubMenuNames::ENVIRONMENT_POPUP, "3000"},
                         Case{2999, SubMenuNames::ENVIRONMENT_SHORTFALL, "1"}}) {
        Profile().PlayerGold = c.gold;
        GameObject* overlay = menu->subMenusList[Index(c.opened)].get();
        // The dialog and its texts are in place before the range is selected, because opening the
        // overlay is what fills them.
        auto* dialog = overlay->AddComponent<EnvironmentPopupManager>();
        dialog->isShortfall = c.opened == SubMenuNames::ENVIRONMENT_SHORTFALL;
        dialog->requiredCoins = GameObject::Create("Required")->AddComponent<Text>();
        dialog->totalCoins = GameObject::Create("Total")->AddComponent<Text>();
        screen->SelectEnviornMent(3);
        EXPECT_TRUE(testing::IsOpen(menu, c.opened)) << "gold " << c.gold;
        EXPECT_EQ(dialog->requiredCoins->text, c.required);
        EXPECT_EQ(lobby->offline, 0);
        // Asking alone must change nothing: the range stays locked and the gold untouched until
        // the player confirms.
        EXPECT_TRUE(Profile().envioronmentList[2].isLocked);
        EXPECT_EQ(Profile().PlayerGold, c.gold);
        menu->CloseSubMenu();
    }
}

// A bought range is the one chosen, open on its card; its match starts from the card.
TEST_F(EnvironmentTest, BuyingWithExactlyThePriceLeavesNoGoldUnlocksAndSelectsTheRangeWithoutStartingIt) {
    Profile().PlayerGold = 3000;
    GameObject* cardObject = GameObject::Create("Card");
    // The card sits under the screen, and no frame runs before its lock and mark are checked, so
    // the purchase itself has to refresh it.
    cardObject->transform()->SetParent(screen->transform(), false);
    auto* card = cardObject->AddComponent<EnvironmentLockController>();
    card->EnvironmentId = 3;
    card->lockOverLay = GameObject::Create("Lock");
    card->selectedMark = testing::HiddenObject("Selected");
    // Selecting comes first because the unlock call takes no ID: it buys the range the player was
    // last asked about.
    screen->SelectEnviornMent(3);
    ASSERT_TRUE(testing::IsOpen(menu, SubMenuNames::ENVIRONMENT_POPUP));
    screen->UnlockEnviornment();
    EXPECT_EQ(Profile().PlayerGold, 0);
    EXPECT_FALSE(Profile().envioronmentList[2].isLocked);
    EXPECT_EQ(Profile().CurrentEnvironment, 3);
    EXPECT_EQ(lobby->offline, 0) << "buying starts no match";
    EXPECT_FALSE(menu->isSubMenuVisible) << "the confirmation closes";
    EXPECT_FALSE(card->lockOverLay->activeSelf());
    EXPECT_TRUE(card->selectedMark->activeSelf());
    // The live profile and the saved one are checked separately, since a purchase held only in
    // memory would be lost on exit.
    const PlayerDataSerializeable saved = testing::SavedProfile();
    EXPECT_EQ(saved.PlayerGold, 0);
    EXPECT_FALSE(saved.envioronmentList[2].isLocked);
    // A second confirmation charges nothing more; the card then starts the match.
    screen->UnlockEnviornment();
    EXPECT_EQ(testing::SavedProfile().PlayerGold, 0);
    screen->SelectEnviornMent(3);
    EXPECT_EQ(lobby->levelsToLoad, "Track01_Mobile");
    EXPECT_EQ(lobby->offline, 1);
}

TEST_F(EnvironmentTest, AnIdWithNoEnvironmentIsRefusedWithALogLine) {
    // 0 and 5 lie just outside the valid IDs 1 to 4, and -1 covers a negative ID.
    for (int id : {0, 5, -1}) {
        screen->SelectEnviornMent(id);
        EXPECT_TRUE(h.log.Contains("Environment " + std::to_string(id) + " does not exist"));
    }
    EXPECT_EQ(Profile().CurrentEnvironment, 1);
    EXPECT_FALSE(menu->isSubMenuVisible);
    EXPECT_EQ(lobby->offline, 0);
    // A profile whose list is short reads no record past its end, and the scene still has its name.
    Profile().envioronmentList.resize(2);
    EXPECT_EQ(EnviornmentSelectionMenu::Record(Profile(), 3), nullptr);
    // Range 4 exists, but its record went with the resize. With no record to call it locked, the
    // match starts, and the scene name comes from somewhere other than the profile list.
    screen->SelectEnviornMent(4);
    EXPECT_EQ(lobby->levelsToLoad, "Race_Track_02-2");
}

TEST_F(EnvironmentTest, ACardShowsThePriceWhileLockedAndTheBestTimeOnlyInTheTimedMode) {
    struct Case {
        int id;
        bool timed;
        bool overlay;
        bool best;
    };
    // An open range shows its best time in the timed mode and hides it otherwise; a locked range
    // hides it even in the timed mode.
    const Case cases[] = {{1, true, false, true}, {1, false, false, false}, {2, true, true, false}};
    for (const Case& c : cases) {
        MultiPlayerGame::isTimeTrial = c.timed;
        // The card is built hidden and activated only after its fields are set, so its start-up
        // code finds the ID and the texts already wired.
        GameObject* obj = testing::HiddenObject("Card");
        auto* card = obj->AddComponent<EnvironmentLockController>();
        card->EnvironmentId = c.id;
        card->priceText = GameObject::Create("Price")->AddComponent<Text>();
        card->lockOverLay = GameObject::Create("Lock");
        card->bestTime = testing::HiddenObject("Best");  // as built: shown only by the card
        card->BestTimeValue = GameObject::Create("BestValue")->AddComponent<Text>();
        obj->SetActive(true);
        EXPECT_EQ(card->priceText->text, std::to_string(Profile().envioronmentList[c.id - 1].UnlockPrice));
        EXPECT_EQ(card->lockOverLay->activeSelf(), c.overlay) << "card " << c.id << " timed " << c.timed;
        EXPECT_EQ(card->bestTime->activeSelf(), c.best) << "card " << c.id << " timed " << c.timed;
        if (c.best) {
            // Range 1 has a best time of 61 seconds, which reads as one minute and 1.0 seconds.
            EXPECT_EQ(card->BestTimeValue->text, "1:01.0");
        }
    }
}

}  // namespace
}  // namespace stel

// The weapon carousel: stepping, the button states, buying, upgrading, equipping and the match rank.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>

#include "art/RifleDesign.h"

#include "engine/core/GameObject.h"
#include "engine/input/InputDriver.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frontend/CharacterSlectionMenuManager.h"
#include "frontend/OutOfCashMenu.h"
#include "frontend/SlidingNumber.h"
#include "match/MultiPlayerGame.h"
#include "tests/support/Harness.h"
#include "tests/support/TestMenu.h"
#include "tests/support/TestProfile.h"

namespace stel {
namespace {

// Drives the weapon carousel of the menu against a made-up profile of four rifles and checks what
// the screen writes back. The fixture fills the profile and wires the screen while it is still
// hidden. A test then adjusts the profile, opens the screen and steps, buys, upgrades or equips.
// Results are read from three places: the screen's own fields, the profile in memory, and for
// purchases the profile as saved. Profile edits that opening should pick up, such as the equipped
// rifle, have to come before the screen is opened.
constexpr int kRifles = 4;

// Rifles 1 and 2 start owned, 3 and 4 locked, with rifle 2 equipped and 5000 gold. The expected
// numbers in the tests are worked out from these start values, so changing one here changes many
// of them.
class WeaponScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The match rank is static state, so a value left by one test would otherwise be there for
        // the next.
        MultiPlayerGame::ResetToStartValues();
        store = testing::MakeProfileStore();
        auto& weapons = Profile().PlayersList;
        weapons.assign(kRifles, SCPlayerDataContainer{});
        for (int i = 0; i < kRifles; ++i) {
            weapons[i].ID = i + 1;
            // Gives 0, 1000, 2000 and 3000 gold for rifles 1 to 4.
            weapons[i].UnlockPrice = 1000 * i;
            weapons[i].UpgradePrice = 300;
            weapons[i].Range = 50;
            weapons[i].Accuracy = 40;
            weapons[i].Health = 300.0f + 150.0f * i;
            weapons[i].isLocked = i >= 2;
        }
        // Index 1 is the second zoom step, 26, which leaves exactly four further steps in the list
        // below for the four upgrades.
        weapons[1].ZoomIndex = 1;
        Profile().CurrentSelectedCharacter = 2;
        Profile().PlayerGold = 5000;
        menu = testing::MakeMenu();
        GameObject* screen = testing::HiddenObject("WeaponScreen");
        garage = screen->AddComponent<CharacterSlectionMenuManager>();
        // The link goes both ways: upgrades are started through the menu and reach the screen, and
        // the screen opens its popups through the menu.
        garage->menuManger = menu;
        menu->characterSlection = garage;
        garage->ZoomFOVLists = {30, 26, 22, 19, 16, 14};
        for (int i = 0; i < kRifles; ++i)
            garage->GarageCars.emplace_back(Object("Rifle"));
        for (Ref<GameObject>* button :
             {&garage->BuyButton, &garage->UpgradeButton, &garage->FullyUpgradedButton, &garage->selectBtn,
              &garage->selectedBtn, &garage->carLock})
            *button = Object("Button");
        garage->BuyPrice = Object("BuyPrice")->AddComponent<Text>();
        garage->UpgradePrice = Object("UpgradePrice")->AddComponent<Text>();
        garage->rangeImage = Object("RangeBar")->AddComponent<Image>();
        garage->zoomImage = Object("ZoomBar")->AddComponent<Image>();
    }

    GameObject* Object(const std::string& name) { return GameObject::Create(name); }
    PlayerDataSerializeable& Profile() { return store->playerData; }
    // Weapon numbers start at 1 and the list at 0, so rifle 3 is PlayersList[2]. Number 0 has no
    // entry and must not be passed.
    SCPlayerDataContainer& Rifle(int number) { return Profile().PlayersList[number - 1]; }
    // Activating the hidden object starts the screen with everything already wired; the frame then
    // lets it run once before a test looks at it.
    void Open() {
        garage->gameObject()->SetActive(true);
        h.Frame();
    }
    // The rifle models on show, by weapon number.
    std::vector<int> Shown() const {
        std::vector<int> shown;
        for (size_t i = 0; i < garage->GarageCars.size(); ++i)
            if (garage->GarageCars[i]->activeSelf()) shown.push_back(static_cast<int>(i) + 1);
        return shown;
    }
    // Names come in the fixed order of the table, each with a trailing space, so an expected
    // string must list them in that order and keep the last space: "buy lock ".
    std::string Buttons() const {
        std::string on;
        const std::pair<const char*, const Ref<GameObject>*> buttons[] = {
            {"buy ", &garage->BuyButton},
            {"upgrade ", &garage->UpgradeButton},
            {"full ", &garage->FullyUpgradedButton},
            {"select ", &garage->selectBtn},
            {"selected ", &garage->selectedBtn},
            {"lock ", &garage->carLock}};
        for (const auto& [name, button] : buttons)
            if ((*button)->activeSelf()) on += name;
        return on;
    }

    // Declared first, so it is built before SetUp creates any object. The pointers below it are
    // borrowed, and the fixture deletes none of them.
    testing::Harness h;
    PlayerDataController* store = nullptr;
    MainMenuManager* menu = nullptr;
    CharacterSlectionMenuManager* garage = nullptr;
};

TEST_F(WeaponScreenTest, OpeningShowsTheEquippedRifleOrFallsBackToTheFirst) {
    struct Case {
        int equipped;
        int shown;
    };
    // Numbers 0 and 5 lie outside the list of four, and rifle 3 exists but is locked; all three
    // fall back to rifle 1, which is also written to the profile as equipped.
    for (const Case c : {Case{2, 2}, Case{0, 1}, Case{kRifles + 1, 1}, Case{3, 1}}) {
        Profile().CurrentSelectedCharacter = c.equipped;
        // Hiding the screen between cases makes the next Open a real reopening; on a screen
        // already active, SetActive(true) would change nothing.
        garage->gameObject()->SetActive(false);
        Open();
        EXPECT_EQ(garage->currentCharacter, c.shown) << "equipped " << c.equipped;
        EXPECT_EQ(Profile().CurrentSelectedCharacter, c.shown);
        EXPECT_EQ(Shown(), std::vector<int>{c.shown});
        EXPECT_EQ(garage->maxCars, kRifles);
    }
    // Rifle 1 has zoom index 0, the first entry of the zoom list.
    EXPECT_EQ(Rifle(1).ZoomValue, 30);
}

TEST_F(WeaponScreenTest, SteppingWrapsAtBothEndsAndOffersTheShownRifleWithoutEquippingIt) {
    Profile().CurrentSelectedCharacter = 1;
    Open();
    garage->loadPreviousCar();
    EXPECT_EQ(garage->currentCharacter, kRifles);
    EXPECT_EQ(garage->previousCar, 1);
    EXPECT_EQ(Shown(), std::vector<int>{kRifles});
    EXPECT_FALSE(garage->isMoveAble);
    // Called while isMoveAble is still false, and the step counts all the same: a direct call does
    // not wait for the slide to end. It wraps from 4 back to 1.
    garage->loadNextCar();
    EXPECT_EQ(garage->currentCharacter, 1);
    garage->loadNextCar();
    // Stepping changes which rifle is offered for sale, while the equipped one stays at 1.
    EXPECT_EQ(Profile().CurrentSelectedCharacterToBuy, 2);
    EXPECT_EQ(Profile().CurrentSelectedCharacter, 1);
    // The model slides in, then the carousel takes the next step.
    h.RunFor(CharacterSlectionMenuManager::StepTime + 0.1f);
    EXPECT_TRUE(garage->isMoveAble);
    EXPECT_FALSE(garage->move);
    // Index 1 is rifle 2, the one now shown; at rest it sits at exactly x = 0.
    EXPECT_EQ(garage->GarageCars[1]->transform()->localPosition().x, 0.0f);
}

TEST_F(WeaponScreenTest, TheArrowKeysStepTheCarousel) {
    Open();
    InputDriver::PressKey(KeyCode::RightArrow);
    h.Frame();
    EXPECT_EQ(garage->currentCharacter, 3);
    // The release gets a frame of its own, so the right arrow is up before the left one goes down.
    InputDriver::ReleaseKey(KeyCode::RightArrow);
    h.Frame();
    InputDriver::PressKey(KeyCode::LeftArrow);
    h.Frame();
    EXPECT_EQ(garage->currentCharacter, 2);
}

TEST_F(WeaponScreenTest, TheButtonsFollowTheShownRiflesState) {
    struct Case {
        int shown;
        bool fullyUpgraded;
        const char* buttons;
    };
    const Case cases[] = {
        {3, false, "buy lock "},          // locked
        {2, false, "upgrade selected "},  // the equipped rifle
        {1, false, "select "},            // another owned rifle
        {2, true, "full selected "},      // the equipped rifle with nothing left to buy
        {1, true, "select "},
    };
    Open();
    for (const Case& c : cases) {
        // Written in every case, because rifles 1 and 2 come up twice and would otherwise keep the
        // flag of an earlier case.
        Rifle(c.shown).isFullyUpgraded = c.fullyUpgraded;
        // Setting the number and refreshing skips the step and its slide, so the cases can jump
        // between rifles in any order. The equipped rifle stays 2 throughout.
        garage->currentCharacter = c.shown;
        garage->refreshContent();
        EXPECT_EQ(Buttons(), c.buttons) << "rifle " << c.shown << (c.fullyUpgraded ? " fully upgraded" : "");
        EXPECT_EQ(garage->BuyPrice->text, std::to_string(Rifle(c.shown).UnlockPrice));
        EXPECT_EQ(garage->UpgradePrice->text, "300");
    }
}

TEST_F(WeaponScreenTest, EachUpgradeAddsRangeZoomAndAccuracyAndTheFourthIsTheLast) {
    Open();
    // Each gain builds on the last: 50 gives 7.5, so 7; 57 gives 8.55, so 8; 65 gives 9.75, so 9;
    // 74 gives 11.1, so 11. The sum is 85.
    const int rangeGains[] = {7, 8, 9, 11};  // 15 % of the range at the time, truncated
    const int zoomSteps[] = {22, 19, 16, 14};
    float accuracy = 40;
    for (int i = 0; i < 4; ++i) {
        menu->openCarUpGradePopup();
        accuracy += accuracy * 10.0f / 100.0f;  // compounding
        EXPECT_EQ(garage->rangeValue, rangeGains[i]) << "upgrade " << i + 1;
        EXPECT_EQ(Rifle(2).ZoomValue, zoomSteps[i]);
        // The index starts at 1, so the first upgrade takes it to 2 and the fourth to 5, the end
        // of the zoom list.
        EXPECT_EQ(Rifle(2).ZoomIndex, i + 2);
        EXPECT_FLOAT_EQ(Rifle(2).Accuracy, accuracy);
        EXPECT_EQ(Rifle(2).UpgradeLevel, i + 1);
        EXPECT_EQ(Rifle(2).isFullyUpgraded, i == 3);
    }
    EXPECT_EQ(Rifle(2).Range, 85.0f);
    // The change made by the last step, 14 - 16; it is negative because the field of view narrows.
    EXPECT_EQ(garage->zoomValue, -2.0f);
    EXPECT_EQ(Profile().PlayerGold, 5000 - 4 * 300);
    EXPECT_EQ(Buttons(), "full selected ");
    const PlayerDataSerializeable saved = testing::SavedProfile();
    EXPECT_EQ(saved.PlayerGold, 3800);
    EXPECT_EQ(saved.PlayersList[1].UpgradeLevel, 4);
    EXPECT_TRUE(saved.PlayersList[1].isFullyUpgraded);
}

// The zoom figure grows as its bar does while the field of view narrows, and the rifle shows its name.
TEST_F(WeaponScreenTest, TheFiguresMoveWithTheirBarsAndTheRifleIsNamed) {
    // SetUp leaves the name and the sliding figures unset, so the other tests run the screen
    // without them.
    garage->rifleName = Object("RifleName")->AddComponent<Text>();
    for (auto [figure, name] :
         {std::pair{&garage->rangeSlidingNumber, "Range"}, {&garage->powerSlidingNumber, "Zoom"}}) {
        auto* number = Object(name)->AddComponent<SlidingNumber>();
        number->numberText = number->gameObject()->AddComponent<Text>();
        *figure = number;
    }
    Open();
    EXPECT_EQ(garage->rifleName->text, RifleDesign::Name(2));
    // Below any percentage, so a first figure of 0 would still count as growth.
    int lastZoom = -1;
    for (int i = 0; i < 4; ++i) {
        menu->openCarUpGradePopup();
        h.RunFor(2.0f);  // the figures slide to their new values
        const int zoom = std::stoi(garage->powerSlidingNumber->numberText->text);
        EXPECT_GT(zoom, lastZoom) << "upgrade " << i + 1;
        // The figure is the bar's fill as a rounded percentage: a fill of 0.25 would read 25.
        EXPECT_EQ(zoom, static_cast<int>(std::lround(garage->zoomImage->fillAmount * 100.0f)))
            << "upgrade " << i + 1;
        EXPECT_EQ(std::stoi(garage->rangeSlidingNumber->numberText->text), static_cast<int>(Rifle(2).Range));
        lastZoom = zoom;
    }
    garage->loadNextCar();
    EXPECT_EQ(garage->rifleName->text, RifleDesign::Name(3));
}

TEST_F(WeaponScreenTest, AnUpgradeWithTooLittleGoldOpensTheUpgradeShortfallAndChangesNothing) {
    Open();
    // One gold short of the price of 300, the closest amount that must be refused.
    Profile().PlayerGold = 299;
    // Set to the opposite of the expected value, so the later check proves that the refused
    // upgrade wrote it.
    OutOfCashMenu::isCarBuy = true;
    menu->openCarUpGradePopup();
    EXPECT_TRUE(testing::IsOpen(menu, SubMenuNames::OUT_OF_CASH));
    EXPECT_FALSE(OutOfCashMenu::isCarBuy);
    EXPECT_EQ(Rifle(2).UpgradeLevel, 0);
    EXPECT_EQ(Profile().PlayerGold, 299);
}

TEST_F(WeaponScreenTest, AZoomStepPastTheListLogsAndKeepsTheLastStep) {
    Open();
    // Index 5 is the last of the six steps, so the next upgrade asks for step 6, which the list
    // lacks. The index still advances, but the value stays 14 and the change is 0.
    Rifle(2).ZoomIndex = 5;
    garage->upgrade();
    EXPECT_EQ(Rifle(2).ZoomIndex, 6);
    EXPECT_EQ(Rifle(2).ZoomValue, 14);
    EXPECT_EQ(garage->zoomValue, 0.0f);
    EXPECT_TRUE(h.log.Contains("ZoomFOVLists has no zoom step 6; the last step is kept"));
}

TEST_F(WeaponScreenTest, BuyingUnlocksTheOfferedRifleWithoutEquippingItAndNeverChargesTwice) {
    Open();
    garage->loadNextCar();  // rifle 3, 2000 gold
    garage->Unlock();
    EXPECT_FALSE(Rifle(3).isLocked);
    EXPECT_EQ(Profile().PlayerGold, 3000);
    EXPECT_EQ(Profile().CurrentSelectedCharacter, 2);
    EXPECT_EQ(Buttons(), "select ");
    // Rifle 3 is still the one on offer, so this repeats the same purchase; the gold stays at 5000
    // - 2000 = 3000.
    garage->Unlock();
    EXPECT_EQ(Profile().PlayerGold, 3000);
    EXPECT_TRUE(h.log.Contains("Weapon 3 is owned already; nothing is charged"));
    EXPECT_EQ(testing::SavedProfile().PlayerGold, 3000);
    EXPECT_FALSE(testing::SavedProfile().PlayersList[2].isLocked);
}

TEST_F(WeaponScreenTest, SelectingEquipsTheShownRifleAndLeavingShowsTheEquippedOne) {
    Open();
    garage->loadPreviousCar();
    garage->OnSelected();
    EXPECT_EQ(Profile().CurrentSelectedCharacter, 1);
    // Rifle 1 is now the equipped one and has had no upgrades, so it offers one.
    EXPECT_EQ(Buttons(), "upgrade selected ");
    garage->loadNextCar();  // rifle 2, not equipped now
    // Hiding the screen drops the browsed rifle 2 and returns to the equipped rifle 1.
    garage->gameObject()->SetActive(false);
    EXPECT_EQ(garage->currentCharacter, 1);
    EXPECT_EQ(Shown(), std::vector<int>{1});
}

TEST_F(WeaponScreenTest, TheMatchRankComesFromTheEquippedRiflesHealthAndIsLogged) {
    struct Case {
        float health;
        int rank;
    };
    // The cases sit on both sides of 500, where the rank jumps from 1 to 3 without passing 2.
    for (const Case c : {Case{449, 1}, Case{499, 1}, Case{500, 3}, Case{600, 4}, Case{1050, 7}}) {
        EXPECT_EQ(CharacterSlectionMenuManager::RankFromHealth(c.health), c.rank) << "health " << c.health;
    }
    // Set before opening, since the rank is worked out from the equipped rifle as the screen
    // opens.
    Rifle(2).Health = 600;
    Open();
    EXPECT_EQ(MultiPlayerGame::Player_Rank, 4);
    EXPECT_TRUE(h.log.Contains("Player Rank 4"));
}

TEST_F(WeaponScreenTest, AFreeGoldVideoWithNoAdvertServiceSaysNoVideoIsThere) {
    Open();
    // The fixture sets up no advert service, so the request has to end in the menu's popup.
    garage->ShowRewardedAdd();
    EXPECT_TRUE(testing::IsOpen(menu, SubMenuNames::NO_VIDEO_POPUP));
}

}  // namespace
}  // namespace stel

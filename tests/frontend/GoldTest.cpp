// The gold counter and the dialogs around gold.
#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "frontend/CarUnlockPopupMenu.h"
#include "frontend/CongratsPopup.h"
#include "frontend/GunUnlocked.h"
#include "frontend/NoIncreamentor.h"
#include "frontend/OutOfCashMenu.h"
#include "frontend/OutOfGoldMenu.h"
#include "frontend/SlidingNumber.h"
#include "profile/PlayerDataSerializer.h"
#include "tests/support/Harness.h"
#include "tests/support/TestProfile.h"

namespace stel {
namespace {

// Each test gets a profile with three weapons whose figures grow with their number: unlocking
// costs 1000, 2000 and 3000, upgrading 250, 500 and 750. Ids start at 1 while the list starts at
// 0, so weapon n is entry n - 1. Only the first is unlocked.
class GoldTest : public ::testing::Test {
protected:
    void SetUp() override {
        store = testing::MakeProfileStore();
        auto& weapons = store->playerData.PlayersList;
        weapons.assign(3, SCPlayerDataContainer{});
        for (int i = 0; i < 3; ++i) {
            weapons[i].ID = i + 1;
            weapons[i].UnlockPrice = 1000 * (i + 1);
            weapons[i].UpgradePrice = 250 * (i + 1);
            weapons[i].isLocked = i > 0;
            weapons[i].ZoomValue = 10;
        }
    }

    // A screen built inactive, wired, then shown, as a scene shows an overlay.
    template <typename T>
    T* Screen(Text*& a, Text*& b) {
        // The screen comes back inactive. The caller has to fill in its fields and then activate
        // it, since the screens work out their figures when they are shown.
        GameObject* obj = GameObject::Create("Screen");
        obj->SetActive(false);
        a = obj->AddComponent<Text>();
        b = GameObject::Create("Second")->AddComponent<Text>();
        return obj->AddComponent<T>();
    }

    testing::Harness h;
    PlayerDataController* store = nullptr;
};

// One run of the counter, where expected is initial plus amount; a negative amount counts down.
struct CounterCase {
    int initial;
    int amount;
    int expected;
};

TEST_F(GoldTest, CounterReachesTheTargetInOneSecondAndStopsExactly) {
    for (const CounterCase c : {CounterCase{1000, 500, 1500}, CounterCase{1000, -400, 600}}) {
        auto* label = GameObject::Create("Gold")->AddComponent<Text>();
        auto* counter = label->gameObject()->AddComponent<NoIncreamentor>();
        counter->goldText = label;
        // This form only moves the shown number from the first figure by the second, so the
        // profile keeps its 10000 throughout.
        counter->AddRemoveGold(c.initial, c.amount);
        EXPECT_TRUE(h.log.Contains(" initial" + std::to_string(c.initial) + "goldAmount " +
                                   std::to_string(c.amount)));
        h.RunFor(0.5f);
        const int halfway = std::stoi(label->text);
        // Halfway the number should have moved by about half the amount. Asking for more than a
        // third, 166 of 500, leaves room for frame timing.
        EXPECT_GT(std::abs(halfway - c.initial), std::abs(c.amount) / 3) << c.amount;
        EXPECT_TRUE(counter->_startAddingCoins);
        // The run now stands at 1.02 s, just past the one-second slide, so the counter must have
        // landed on the exact target and cleared its flag.
        h.RunFor(0.52f);
        EXPECT_FALSE(counter->_startAddingCoins);
        EXPECT_EQ(counter->currentNumber, static_cast<float>(c.expected));
        EXPECT_EQ(label->text, std::to_string(c.expected));
        EXPECT_EQ(store->playerData.PlayerGold, 10000) << "the two-argument form leaves the profile alone";
    }
}

TEST_F(GoldTest, CounterWithAnAmountPaysIntoTheProfileAndSaves) {
    store->playerData.PlayerGold = 800;
    auto* label = GameObject::Create("Gold")->AddComponent<Text>();
    auto* counter = label->gameObject()->AddComponent<NoIncreamentor>();
    counter->goldText = label;
    counter->coinsAnimationTime = 2.0f;
    // With a single argument the profile pays at once, 800 - 300 = 500, before the label has moved
    // at all.
    counter->AddRemoveGold(-300);
    EXPECT_EQ(store->playerData.PlayerGold, 500);
    // A second store loads the profile from disk, which shows that the payment was also written
    // and not just held in memory.
    PlayerDataController* reread = testing::MakeProfileStore();
    reread->Load();
    EXPECT_EQ(reread->playerData.PlayerGold, 500);
    // An animation time of 2 means half a second, so the label has arrived by 0.52 s.
    h.RunFor(0.52f);
    EXPECT_EQ(label->text, "500");
}

TEST_F(GoldTest, OutOfCashShowsWhatIsMissingForAPurchaseOrAnUpgrade) {
    store->playerData.PlayerGold = 300;
    store->playerData.CurrentSelectedCharacterToBuy = 1;
    store->playerData.CurrentSelectedCharacter = 2;
    Text *total = nullptr, *required = nullptr;
    auto* menu = Screen<OutOfCashMenu>(total, required);
    menu->totalCoins = total;
    menu->requiredCoins = required;
    // The switch is static and shared by all these menus, so it has to be set before each showing.
    // Here the purchase of weapon 1 lacks 1000 - 300 = 700.
    OutOfCashMenu::isCarBuy = true;
    menu->gameObject()->SetActive(true);
    EXPECT_EQ(required->text, "700");
    EXPECT_EQ(total->text, "300");
    OutOfCashMenu::isCarBuy = false;
    // The figures are worked out on showing, so the menu has to go off and on to pick up the
    // upgrade case.
    menu->gameObject()->SetActive(false);
    menu->gameObject()->SetActive(true);
    EXPECT_EQ(required->text, "200");  // upgrade of weapon 2: 500 - 300
}

TEST_F(GoldTest, OutOfGoldComparesTheUpgradeWithCash) {
    store->playerData.PlayerCash = 100;
    store->playerData.CurrentSelectedCharacter = 3;
    Text *total = nullptr, *required = nullptr;
    auto* menu = Screen<OutOfGoldMenu>(total, required);
    menu->totalCoins = total;
    menu->requiredCoins = required;
    menu->gameObject()->SetActive(true);
    // The upgrade of weapon 3 costs 750 and is set against cash, not gold: 750 - 100 = 650.
    EXPECT_EQ(required->text, "650");
    EXPECT_EQ(total->text, "100");
}

TEST_F(GoldTest, PriceConfirmationShowsUpgradeOrPurchasePrice) {
    store->playerData.CurrentSelectedCharacterToBuy = 2;
    for (bool upgrade : {false, true}) {
        Text *price = nullptr, *unused = nullptr;
        auto* popup = Screen<CarUnlockPopupMenu>(price, unused);
        popup->requiredCoins = price;
        popup->isUpgrade = upgrade;
        popup->gameObject()->SetActive(true);
        // Both prices belong to weapon 2: 500 to upgrade it, 2000 to unlock it.
        EXPECT_EQ(price->text, upgrade ? "500" : "2000");
    }
}

TEST_F(GoldTest, CongratsPaysItsRewardIntoProfileAndMenuFigure) {
    store->playerData.PlayerGold = 40;
    Text *shown = nullptr, *figure = nullptr;
    auto* popup = Screen<CongratsPopup>(shown, figure);
    popup->requiredCoins = shown;
    auto* display = figure->gameObject()->AddComponent<SlidingNumber>();
    display->SetDefault(40.0f);
    popup->goldDisplay = display;
    popup->gameObject()->SetActive(true);
    EXPECT_EQ(shown->text, "50");
    // Showing the popup only displays the reward of 50; this call pays it, 40 + 50 = 90.
    popup->giveReward();
    EXPECT_EQ(store->playerData.PlayerGold, 90);
    // No frame has run since, so the target is checked rather than the number shown, which still
    // has to slide there.
    EXPECT_EQ(display->desiredNumber, 90.0f);
}

TEST_F(GoldTest, GrantedWeaponUnlocksWithZoomSixteenEvenWhenAlreadyUnlocked) {
    // Weapon 2 starts locked and weapon 1 does not; both must have their zoom raised from 10 to
    // 16.
    for (int gunId : {2, 1}) {
        GameObject* screen = GameObject::Create("GunUnlocked");
        screen->SetActive(false);
        GameObject* camera = GameObject::Create("GunsCamera");
        camera->SetActive(false);
        auto* grant = screen->AddComponent<GunUnlocked>();
        grant->gunId = gunId;
        grant->gunsCamera = camera;
        screen->SetActive(true);
        const SCPlayerDataContainer& weapon = store->playerData.PlayersList[gunId - 1];
        EXPECT_FALSE(weapon.isLocked);
        EXPECT_EQ(weapon.ZoomValue, 16);
        EXPECT_TRUE(camera->activeSelf());
        grant->OnTryNow();
        EXPECT_EQ(store->playerData.CurrentSelectedCharacter, gunId);
    }
}

TEST_F(GoldTest, GrantHappensOncePerScreen) {
    GameObject* screen = GameObject::Create("GunUnlocked");
    screen->SetActive(false);
    auto* grant = screen->AddComponent<GunUnlocked>();
    grant->gunId = 3;
    screen->SetActive(true);
    // 20 serves as a marker: a second grant on the next showing would put the zoom back to 16. No
    // camera is wired here, so the screen has to manage without one.
    store->playerData.PlayersList[2].ZoomValue = 20;
    screen->SetActive(false);
    screen->SetActive(true);
    EXPECT_EQ(store->playerData.PlayersList[2].ZoomValue, 20);
}

}  // namespace
}  // namespace stel

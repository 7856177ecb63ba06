// The level buttons, the rank-up screen and the gauge needle.
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frontend/SlidingNumber.h"
#include "match/MConstants.h"
#include "match/MultiPlayerGame.h"
#include "progression/LevelUIController.h"
#include "match_ui/LevelUpMenuManager.h"
#include "match_ui/Needle.h"
#include "tests/support/Harness.h"
#include "tests/support/TestProfile.h"

namespace stel {
namespace {

// Gives each test a new profile store and the game-mode settings at their start values.
class RewardPiecesTest : public ::testing::Test {
protected:
    void SetUp() override {
        MConstants::ResetToStartValues();
        MultiPlayerGame::ResetToStartValues();
        store = testing::MakeProfileStore();
    }
    // The mode settings are static, so they are reset after the test as well as before it.
    // Otherwise a test that switches to the bottle or rush ladder would change what later tests
    // read.
    void TearDown() override {
        MConstants::ResetToStartValues();
        MultiPlayerGame::ResetToStartValues();
    }

    // Keeps plain pointers to the parts of a built button so that tests can inspect them. It owns
    // none of them.
    struct LevelButton {
        LevelUIController* ui;
        GameObject* current;
        GameObject* freeLocked;
        GameObject* lock;
        Button* button;
        std::vector<Image*> stars;
    };

    // Builds a level button with its images, text and three stars, wired by hand where the game
    // would use a prepared scene.
    LevelButton MakeButton(int levelID) {
        GameObject* obj = GameObject::Create("Level" + std::to_string(levelID));
        // The object is off while it is being wired, so the component does not start with its
        // fields still unset. The activation at the end lets it run with everything in place, and
        // the tests read the result without running a frame.
        obj->SetActive(false);
        LevelButton b;
        b.ui = obj->AddComponent<LevelUIController>();
        b.ui->levelID = levelID;
        b.current = GameObject::Create("current");
        b.freeLocked = GameObject::Create("freeLocked");
        b.lock = GameObject::Create("lock");
        b.ui->currentImage = b.current;
        b.ui->freeLockedImage = b.freeLocked;
        b.ui->lockImage = b.lock;
        b.button = obj->AddComponent<Button>();
        b.ui->levelButton = b.button;
        b.ui->levelNoText = obj->AddComponent<Text>();
        // The order matters: the lit star sits at index 0 and the unlit one at index 1.
        b.ui->starsSpriteList = {Sprite::Procedural("on", "star", 8, 8),
                                 Sprite::Procedural("off", "star_off", 8, 8)};
        for (int i = 0; i < 3; ++i) {
            b.stars.push_back(GameObject::Create("star")->AddComponent<Image>());
            b.ui->starsList.push_back(b.stars.back());
        }
        obj->SetActive(true);
        return b;
    }

    testing::Harness h;
    PlayerDataController* store = nullptr;
};

// Star counts are stored from slot 0, so level 3 reads the third entry, 1, and lights only its
// first star. Level 2 reads the second entry, 2, and lights its second star too. Level 5 lies past
// the last unlocked level, 4, so it shows the lock and hides its stars.
TEST_F(RewardPiecesTest, LevelButtonShowsLockStateAndStarsOfItsLadder) {
    store->playerData.LastUnlockedLevel = 4;
    store->playerData.currentSelectLevel = 3;
    store->playerData.StarsList = {3, 2, 1, 0, 0};
    LevelButton selected = MakeButton(3);
    EXPECT_EQ(selected.ui->levelNoText->text, "3");
    EXPECT_TRUE(selected.current->activeSelf());
    EXPECT_FALSE(selected.lock->activeSelf());
    EXPECT_FALSE(selected.freeLocked->activeSelf());
    EXPECT_TRUE(selected.button->interactable);
    EXPECT_EQ(selected.stars[0]->sprite->name, "on");
    EXPECT_EQ(selected.stars[1]->sprite->name, "off");
    EXPECT_TRUE(selected.stars[0]->gameObject()->activeSelf());

    LevelButton other = MakeButton(2);
    EXPECT_FALSE(other.current->activeSelf());
    EXPECT_EQ(other.stars[1]->sprite->name, "on");

    LevelButton locked = MakeButton(5);
    EXPECT_TRUE(locked.lock->activeSelf());
    EXPECT_FALSE(locked.freeLocked->activeSelf()) << "no rewarded video to unlock it with";
    EXPECT_FALSE(locked.button->interactable);
    EXPECT_FALSE(locked.stars[0]->gameObject()->activeSelf());
}

// Each ladder keeps its own progress. Level 5 is open for bottles, where level 6 is reached, but
// closed in rush mode, which has only reached level 2.
TEST_F(RewardPiecesTest, LevelButtonReadsTheLadderOfTheMode) {
    store->playerData.LastUnlockedLevel = 1;
    store->playerData.LastUnlockedLevelBottle = 6;
    store->playerData.StarsListBottle = {0, 0, 0, 0, 2};
    store->playerData.LastUnlockedLevelRush = 2;
    MConstants::CurrentGameMode = MConstants::GAME_MODES::BOTTLE;
    LevelButton bottle = MakeButton(5);
    EXPECT_TRUE(bottle.button->interactable);
    EXPECT_EQ(bottle.stars[1]->sprite->name, "on");
    MConstants::CurrentGameMode = MConstants::GAME_MODES::SINGLE_PLAYER;
    MultiPlayerGame::isRushMode = true;
    LevelButton rush = MakeButton(5);
    EXPECT_FALSE(rush.button->interactable);
    // This button was made in bottle mode. Refreshing must read the current mode again and lock
    // it, so the ladder may not be remembered from when the button was built.
    bottle.ui->RefreshState();
    EXPECT_FALSE(bottle.button->interactable);
}

// At rank 2 the screen already shows the next rank, 3, and a reward of 50. Claiming it brings the
// gold from 100 to 150 and stores the new rank.
TEST_F(RewardPiecesTest, RankUpScreenShowsAndPaysItsReward) {
    store->playerData.Rank = 2;
    store->playerData.PlayerGold = 100;
    GameObject* obj = GameObject::Create("LevelUp");
    obj->SetActive(false);
    auto* screen = obj->AddComponent<LevelUpMenuManager>();
    screen->requiredCoins = obj->AddComponent<Text>();
    screen->rankText = GameObject::Create("Rank")->AddComponent<Text>();
    auto* figure = GameObject::Create("Gold")->AddComponent<SlidingNumber>();
    // The figure starts at the gold held before the claim, so a target of 150 can only come from
    // giveReward.
    figure->SetDefault(100.0f);
    screen->goldDisplay = figure;
    obj->SetActive(true);
    EXPECT_EQ(screen->requiredCoins->text, "50");
    EXPECT_EQ(screen->rankText->text, "3");
    screen->giveReward();
    EXPECT_EQ(store->playerData.PlayerGold, 150);
    EXPECT_EQ(store->playerData.Rank, 3);
    EXPECT_EQ(figure->desiredNumber, 150.0f);
}

// Runs the needle for one second to find both ends of its swing, then checks stopping, the
// reported angle and starting again.
TEST_F(RewardPiecesTest, NeedleSwingsAsATriangleWaveAndReportsItsAngleWhenStopped) {
    GameObject* pivot = GameObject::Create("Pivot");
    GameObject* tip = GameObject::Create("Needle");
    tip->transform()->SetParent(pivot->transform(), false);
    tip->transform()->SetLocalPosition({0, -1, 0});
    auto* needle = tip->AddComponent<RewardCoinGage::Needle>();
    needle->parent = pivot->transform();
    needle->maxAngle = 40.0f;
    needle->rotationSpeed = 80.0f;  // one full swing every half second
    // The limits start far outside the swing, so the first frame sets both of them.
    float low = 1e9f, high = -1e9f;
    for (int frame = 0; frame < 120; ++frame) {
        h.Frame(1.0f / 120.0f);
        float z = pivot->transform()->localEulerAngles().z;
        // Euler angles may be given between 0 and 360, where a swing to the left reads as 320.
        // Taking off 360 turns that into -40, which can be compared with the limits.
        if (z > 180.0f) z -= 360.0f;
        low = std::min(low, z);
        high = std::max(high, z);
    }
    // A frame need not fall exactly on a turning point, so the ends may be missed by up to two
    // degrees.
    EXPECT_NEAR(low, -40.0f, 2.0f);
    EXPECT_NEAR(high, 40.0f, 2.0f);

    std::vector<float> reported;
    // The event is static and shared by all needles, and this listener writes to a local vector.
    // The id is kept so that the listener can be removed before the vector goes out of scope.
    auto id = RewardCoinGage::Needle::onNeedleStopped.AddListener([&](float a) { reported.push_back(a); });
    needle->Stop();
    const Quaternion stoppedAt = pivot->transform()->localRotation();
    h.RunFor(0.3f);
    EXPECT_EQ(pivot->transform()->localRotation(), stoppedAt);
    // One stop must give one report, even after another 0.3 seconds of frames.
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported[0], needle->MeasuredAngle());
    RewardCoinGage::Needle::onNeedleStopped.RemoveListener(id);

    // At rest the needle hangs below its pivot: straight up to the pivot is -90 degrees from the right
    // about the back axis.
    pivot->transform()->SetLocalRotation(Quaternion::identity());
    // With a maximum angle of 40 the resting needle measures 2 * 40 + 90 = 170.
    EXPECT_NEAR(needle->MeasuredAngle(), 2 * 40.0f + 90.0f, 1e-3f);
    needle->EnableRotation();
    h.RunFor(0.1f);
    EXPECT_NE(pivot->transform()->localRotation(), Quaternion::identity());
}

}  // namespace
}  // namespace stel

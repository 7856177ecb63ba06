// The game-over screen: settling a match, the reward meter's claim, the double rewards and the ways out.
#include <filesystem>
#include <fstream>

#include "analytics/LumenAnalyticsScript.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Scene.h"
#include "engine/platform/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frontend/GunUnlocked.h"
#include "frontend/NoIncreamentor.h"
#include "match/LevelCatalogue.h"
#include "match/MatchSetup.h"
#include "match/PlayerController.h"
#include "match/PlayerInputController.h"
#include "match_ui/GameOverMenuManager.h"
#include "match_ui/GameOverUIController.h"
#include "match_ui/HudMenuManager.h"
#include "match_ui/OfflineUIController.h"
#include "match_ui/OnlineUIController.h"
#include "match_ui/RewardMeterSweep.h"
#include "match_ui/ScGoRewardHandler.h"
#include "tests/match_ui/HudFixture.h"
#include "tests/support/RecordingAudioOutput.h"
#include "tests/support/TestProfile.h"
#include "util/MainMenuRequests.h"

namespace stel {
namespace {

// Drives the game-over screen from a finished match to the way out and checks what it shows, pays,
// unlocks and saves. A test writes the result with LadderResult, adds TwoShooters for a match
// against an opponent, and then calls Open, which settles the match at once from those values.
// Ladder rewards reach the profile only through a claim or a doubling, whereas a two-shooter win
// is paid on opening. Much of the state is static and outlives a scene, so SetUp and some tests
// put it back by hand. Reopen loads a new match scene while keeping the profile.
class GameOverTest : public testing::HudTest {
protected:
    void SetUp() override {
        // These requests to the menus are static, so one raised by an earlier test would still be
        // standing here.
        MainMenuRequests::isRankUp = MainMenuRequests::isGoToGrage = MainMenuRequests::isGoToGarageMulti =
            false;
        SceneManager::AddScene(MConstants::Env_1, [](Scene&) {});
        SceneManager::AddScene("UIScene", [](Scene&) {});
        HudTest::SetUp();
        store = testing::MakeProfileStore();
        profile().PlayerGold = 1000;
        // The stars of a level are stored at index level - 1, so 30 entries cover levels 1 to 30.
        profile().StarsList.assign(30, 0);
        profile().StarsListBottle.assign(30, 0);
        profile().StarsListMultiplayer.assign(30, 0);
        screen = hud.gameOver;
    }

    PlayerDataSerializeable& profile() { return store->playerData; }

    // Must come before Open, because the screen reads these values as it is activated. The score
    // and stars go through the offline HUD, the level and the win through the match constants.
    void LadderResult(int level, int stars, float score, bool won) {
        MConstants::CurrentLevelNumber = level;
        MConstants::isPlayerWin = won;
        hud.offlineUI->currentStars = stars;
        hud.offlineUI->currentScore = score;
    }

    void Open() { hud.gameOverMenu->SetActive(true); }

    // A new match scene, as retry loads one; the profile store lives on.
    void Reopen() {
        // The load takes effect during the next frame. After it the old screen belongs to a scene
        // that is gone, so the pointer has to be read again.
        SceneManager::LoadScene("HudScene");
        h.Frame();
        screen = hud.gameOver;
    }

    // Gives the first meter whose parent object is switched on, or null when no meter is shown, as
    // before Open.
    ScGoRewardHandler* ShownMeter() {
        for (const auto& meter : screen->rewardBoard)
            if (meter->parentObject->activeSelf()) return meter.get();
        return nullptr;
    }

    // Two shooters the session controller knows: the local one and the opponent.
    void TwoShooters(float localScore, float opponentScore) {
        // The flag and the mode are both static. A test that goes on to a one-player case has to
        // set both back itself.
        MultiPlayerGame::isSinglePlayer = false;
        MConstants::CurrentGameMode = MConstants::GAME_MODES::MULTI_PLAYER;
        game->localPlayer = Shooter("Me", localScore, true, 0);
        game->OpponentPlayer = Shooter("Bot", opponentScore, false, 1);
    }

    PlayerDataController* store = nullptr;
    GameOverMenuManager* screen = nullptr;
};

// One won level and what the screen must show for it. The medal and the position follow the stars,
// with three stars giving gold and position 1, while the reward in these cases differs by level.
struct LadderCase {
    int level;
    int stars;
    int reward;
    const char* medal;
    const char* position;
};

TEST_F(GameOverTest, LadderWinComputesRewardMedalAndStoresTheStars) {
    for (const LadderCase c :
         {LadderCase{7, 2, 300, "Silver Medal", "2"}, LadderCase{16, 3, 700, "Gold Medal", "1"},
          LadderCase{2, 1, 150, "Bronze Medal", "3"}}) {
        SCOPED_TRACE(c.level);
        Reopen();
        // The profile survives Reopen, so the gold is put back for each case.
        profile().PlayerGold = 1000;
        LadderResult(c.level, c.stars, 42.5f, true);
        Open();
        EXPECT_EQ(screen->reward, c.reward);
        EXPECT_EQ(screen->RewatdText->text, std::to_string(c.reward));
        EXPECT_EQ(screen->winScoreText->text, "42.5");
        EXPECT_EQ(screen->MedalText->text, c.medal);
        EXPECT_EQ(screen->positionText->text, c.position);
        EXPECT_TRUE(screen->medalObject->activeSelf());
        EXPECT_TRUE(screen->singlePlayerUIWinner->activeSelf());
        EXPECT_FALSE(screen->singlePlayerUILoser->activeSelf());
        EXPECT_FALSE(screen->multiplayerUI->activeSelf());
        // The star count is stored on opening, without waiting for the claim that pays the gold.
        EXPECT_EQ(profile().StarsList[c.level - 1], c.stars);
        EXPECT_EQ(profile().PlayerGold, 1000) << "the ladder reward is paid only by the claim";
        EXPECT_EQ(ShownMeter()->levelReward, c.reward);
    }
}

TEST_F(GameOverTest, StarsAppearOneByOneHalfASecondApart) {
    LadderResult(4, 3, 30.0f, true);
    Open();
    // The first star is shown by Open itself, before any frame has run. The second is then due at
    // 0.5 seconds and the third at 1.0, and the checks fall at 0.55 and 1.05.
    EXPECT_TRUE(screen->StarArray[0]->activeSelf());
    EXPECT_FALSE(screen->StarArray[1]->activeSelf());
    h.RunFor(0.55f);
    EXPECT_TRUE(screen->StarArray[1]->activeSelf());
    EXPECT_FALSE(screen->StarArray[2]->activeSelf());
    h.RunFor(0.5f);
    EXPECT_TRUE(screen->StarArray[2]->activeSelf());
}

// One result and the number of sounds expected from it. Stars decide the chimes and the win
// decides the fanfare, so a two-shooter win without stars still has one fanfare.
struct AwardCase {
    bool twoShooter, won;
    int stars, chimes, fanfares;
};

TEST_F(GameOverTest, EachStarChimesAsItShowsAndAWinSoundsOneFanfare) {
    for (const AwardCase c :
         {AwardCase{false, true, 3, 3, 1}, AwardCase{false, true, 1, 1, 1}, AwardCase{false, false, 0, 0, 0},
          AwardCase{true, true, 0, 0, 1}, AwardCase{true, false, 0, 0, 0}}) {
        SCOPED_TRACE(::testing::Message()
                     << "two shooters " << c.twoShooter << " won " << c.won << " stars " << c.stars);
        Reopen();
        auto recorder = std::make_unique<testing::RecordingOutput>();
        // The audio system takes ownership of the recorder below. This plain pointer is good only
        // until SetOutput(nullptr) at the end of the case.
        testing::RecordingOutput* out = recorder.get();
        h.engine.GetSystem<AudioSystem>().SetOutput(std::move(recorder));
        if (c.twoShooter) TwoShooters(c.won ? 40.0f : 20.0f, 35.0f);
        LadderResult(4, c.stars, 30.0f, c.won);
        Open();
        EXPECT_EQ(out->played("chime"), c.stars > 0 ? 1 : 0) << "the first star chimes as it shows";
        h.RunFor(3.0f);
        EXPECT_EQ(out->played("chime"), c.chimes);
        EXPECT_EQ(out->played("fanfare"), c.fanfares);
        // A larger voice id is taken to mean a later sound, so the fanfare's id must be above that
        // of the last chime. Without chimes lastChime stays 0.
        int lastChime = 0, fanfare = 0;
        for (const auto& [id, voice] : out->voices) {
            if (voice.clip == "chime") lastChime = id;
            if (voice.clip == "fanfare") fanfare = id;
        }
        EXPECT_TRUE(!c.fanfares || fanfare > lastChime) << "the fanfare follows the stars";
        h.engine.GetSystem<AudioSystem>().SetOutput(nullptr);
        // Undoes TwoShooters, or the one-player cases after it would be settled as matches against
        // an opponent.
        MultiPlayerGame::isSinglePlayer = true;
        MConstants::CurrentGameMode = MConstants::GAME_MODES::SINGLE_PLAYER;
    }
}

TEST_F(GameOverTest, TheProfilesSoundSettingSilencesTheMatchOrLetsItBeHeard) {
    for (const bool soundOn : {false, true}) {
        SCOPED_TRACE(soundOn);
        // Stored before the scene is loaded again, so that the new match starts with this setting.
        profile().isSoundOn = soundOn;
        Reopen();
        auto recorder = std::make_unique<testing::RecordingOutput>();
        testing::RecordingOutput* out = recorder.get();
        h.engine.GetSystem<AudioSystem>().SetOutput(std::move(recorder));
        LadderResult(4, 2, 30.0f, true);
        Open();
        h.RunFor(1.0f);
        // The chimes are played in both cases. Sound off works through the master volume, not by
        // leaving sounds out.
        EXPECT_EQ(out->played("chime"), 2);
        EXPECT_FLOAT_EQ(out->master, soundOn ? 1.0f : 0.0f) << "the mixer's volume";
        h.engine.GetSystem<AudioSystem>().SetOutput(nullptr);
    }
    // The listener's volume is static and would carry over into later tests.
    AudioListener::volume = 1.0f;
}

TEST_F(GameOverTest, BottleWinStoresBottleStars) {
    MConstants::CurrentGameMode = MConstants::GAME_MODES::BOTTLE;
    LadderResult(5, 2, 30.0f, true);
    Open();
    // Level 5 is index 4. The bottle mode has its own star list, and the ladder's entry for the
    // same level must stay untouched.
    EXPECT_EQ(profile().StarsListBottle[4], 2);
    EXPECT_EQ(profile().StarsList[4], 0);
}

TEST_F(GameOverTest, LadderLossPaysNothingAndUnlocksNothing) {
    // The level played is the last unlocked one, where a win would open level 5. This makes the
    // unchanged 4 below a result of the loss.
    profile().LastUnlockedLevel = 4;
    LadderResult(4, 0, 3.0f, false);
    Open();
    EXPECT_TRUE(screen->singlePlayerUILoser->activeSelf());
    EXPECT_FALSE(screen->singlePlayerUIWinner->activeSelf());
    EXPECT_EQ(screen->RewatdText->text, "0");
    EXPECT_EQ(screen->reward, 0);
    EXPECT_EQ(profile().LastUnlockedLevel, 4);
    EXPECT_EQ(profile().xpoints, 0);
}

// The level won equals LastUnlockedLevel, which is the case that moves the ladder: both the
// unlocked and the selected level go from 2 to 3.
TEST_F(GameOverTest, WinningTheLastUnlockedLevelUnlocksTheNextAndAsksForARating) {
    profile().LastUnlockedLevel = 2;
    profile().currentSelectLevel = 2;
    LadderResult(2, 1, 10.0f, true);
    Open();
    EXPECT_EQ(profile().LastUnlockedLevel, 3);
    EXPECT_EQ(profile().currentSelectLevel, 3);
    EXPECT_TRUE(screen->RateUsUI->activeSelf());
    screen->NeverShoRateUS();
    EXPECT_FALSE(screen->RateUsUI->activeSelf());
    EXPECT_TRUE(profile().isRateUSDone);
}

TEST_F(GameOverTest, WinningAnEarlierLevelUnlocksNothing) {
    // Level 2 lies below the unlocked 5, so even three stars must not move the marks, and no
    // rating is asked for.
    profile().LastUnlockedLevel = 5;
    profile().currentSelectLevel = 2;
    LadderResult(2, 3, 10.0f, true);
    Open();
    EXPECT_EQ(profile().LastUnlockedLevel, 5);
    EXPECT_EQ(profile().currentSelectLevel, 2);
    EXPECT_FALSE(screen->RateUsUI->activeSelf());
}

TEST_F(GameOverTest, AnsweredRatingIsNeverAskedAgain) {
    // The same win that asks for a rating in the test above, with only this flag changed.
    profile().isRateUSDone = true;
    profile().LastUnlockedLevel = 2;
    profile().currentSelectLevel = 2;
    LadderResult(2, 1, 10.0f, true);
    Open();
    EXPECT_FALSE(screen->RateUsUI->activeSelf());
}

TEST_F(GameOverTest, RatingLinkOpensTheStorePage) {
    MConstants::RATE_US = "https://store.example.com/apps/stelmark";
    screen->RateUSURL();
    EXPECT_TRUE(profile().isRateUSDone);
    ASSERT_FALSE(Application::openedURLs().empty());
    EXPECT_EQ(Application::openedURLs().back(), MConstants::RATE_US);
}

TEST_F(GameOverTest, FirstWinOfLevelOneShowsTheWeaponHintAfterTheAdvertStep) {
    const int granted = GunUnlocked::FirstWinGunId;
    profile().PlayersList.assign(10, SCPlayerDataContainer{});
    // Rifle ids count from 1 and the list from 0, hence granted - 1. It is locked first so that
    // the unlocking can be seen.
    profile().PlayersList[granted - 1].isLocked = true;
    LadderResult(1, 2, 10.0f, true);
    Open();
    // The hint is decided on opening but shown later, after the time kept for the advert.
    EXPECT_TRUE(screen->showGun);
    EXPECT_FALSE(screen->gunPanel->activeSelf());
    h.RunFor(1.6f);
    EXPECT_TRUE(screen->gunPanel->activeSelf());
    EXPECT_FALSE(profile().PlayersList[granted - 1].isLocked);
}

// "SEE IT" on the hint goes to the weapon screen, but never before the reward is in the profile.
TEST_F(GameOverTest, SeeingTheGrantedRifleLeavesForTheMenusOnlyOnceTheClaimIsPaid) {
    MainMenuRequests::isGunUnlocked = false;
    profile().PlayersList.assign(10, SCPlayerDataContainer{});
    LadderResult(1, 2, 10.0f, true);
    Open();
    h.RunFor(1.6f);
    ASSERT_TRUE(screen->gunPanel->activeSelf());
    // Records the wish to see the rifle and closes the hint, but the screen stays open because the
    // reward is still unclaimed.
    screen->SeeUnlockedGun();
    EXPECT_TRUE(MainMenuRequests::isGunUnlocked);
    EXPECT_FALSE(screen->gunPanel->activeSelf());
    h.RunFor(1.0f);
    EXPECT_FALSE(MainMenuRequests::isGoToGrage) << "left with the reward unpaid";
    ScGoRewardHandler* meter = ShownMeter();
    ASSERT_NE(meter, nullptr);
    const int reward = meter->levelReward;
    // Paying the claim is what releases the waiting departure: the gold arrives and then the
    // request to the menus is raised.
    meter->OnNoThanks();
    h.RunFor(3.0f);
    EXPECT_EQ(profile().PlayerGold, 1000 + reward);
    EXPECT_TRUE(MainMenuRequests::isGoToGrage);
    // SetUp does not clear this flag, so the test does.
    MainMenuRequests::isGunUnlocked = false;
}

TEST_F(GameOverTest, RushWinAdvancesTheRushLadderWhateverTheModeLeftBehind) {
    MultiPlayerGame::isRushMode = true;
    profile().LastUnlockedLevel = 1;
    profile().LastUnlockedLevelRush = 1;
    TwoShooters(60.0f, 30.0f);
    // Overwrites the mode TwoShooters has just set. The rush flag alone must send the win to the
    // rush ladder, so only LastUnlockedLevelRush moves from 1 to 2.
    MConstants::CurrentGameMode = MConstants::GAME_MODES::SINGLE_PLAYER;
    LadderResult(1, 0, 0.0f, true);
    Open();
    EXPECT_EQ(profile().LastUnlockedLevelRush, 2);
    EXPECT_EQ(profile().currentSelectRushLevel, 2);
    EXPECT_EQ(profile().LastUnlockedLevel, 1);
    EXPECT_FALSE(screen->showGun);
    HudMenuManager::Current()->doubleMultiplayer();
    h.RunFor(0.7f);
    EXPECT_EQ(screen->winnerUiController->rewardText->text, "400")
        << "the count runs on the rush winner panel";
    // Puts the two ladders far apart, so that a next level read from the wrong one would not come
    // out as 2.
    profile().LastUnlockedLevel = 5;
    screen->ContinueMulti();
    EXPECT_EQ(MConstants::CurrentLevelNumber, 2) << "the next rush level, not the ladder's";
}

TEST_F(GameOverTest, RankUpWhenExperiencePassesTheRank) {
    profile().Rank = 2;
    profile().xpoints = 1800;
    LadderResult(3, 1, 10.0f, true);
    Open();
    // The win on level 3 with one star adds 250 to the 1800, which takes the total past what rank
    // 2 allows.
    EXPECT_EQ(profile().xpoints, 2050);
    EXPECT_TRUE(MainMenuRequests::isRankUp);
}

// A rank-up left unclaimed by a run of retries is not announced after a loss; the next win asks again.
TEST_F(GameOverTest, ALossAnnouncesNoRankUpThoughAnEarlierWinRaisedOne) {
    profile().Rank = 1;
    profile().xpoints = 1100;
    // Stands for a rank-up announced earlier and not yet claimed. The rank and the experience
    // still call for one, so it is the loss that must clear the flag.
    MainMenuRequests::isRankUp = true;
    LadderResult(3, 0, 5.0f, false);
    Open();
    EXPECT_FALSE(MainMenuRequests::isRankUp);
    // With the profile unchanged, a win must raise the request again. The loss only held it back.
    Reopen();
    LadderResult(3, 1, 10.0f, true);
    Open();
    EXPECT_TRUE(MainMenuRequests::isRankUp);
}

TEST_F(GameOverTest, MetersRotateFromOneGameOverToTheNext) {
    std::vector<int> shown;
    for (int i = 0; i < 5; ++i) {
        Reopen();
        LadderResult(3, 1, 10.0f, true);
        Open();
        ScGoRewardHandler* meter = ShownMeter();
        ASSERT_NE(meter, nullptr);
        int index = 0;
        // Ends because the shown meter came from this same list. The check for null above keeps
        // the loop from running past the end.
        while (screen->rewardBoard[index].get() != meter)
            ++index;
        shown.push_back(index);
    }
    // There are four meters, and the fifth screen starts again at the first. The turn must be kept
    // outside the scene, since Reopen replaces it each time.
    EXPECT_EQ(shown, (std::vector<int>{0, 1, 2, 3, 0}));
}

TEST_F(GameOverTest, PlainClaimPaysTheRewardStepByStepAndSaves) {
    LadderResult(7, 2, 30.0f, true);
    Open();
    ScGoRewardHandler* meter = screen->ShownRewardMeter();
    ASSERT_EQ(meter, ShownMeter());
    meter->OnNoThanks();
    meter->OnNoThanks();  // a second press pays nothing more
    EXPECT_FALSE(meter->btnNext->activeSelf());
    EXPECT_EQ(screen->totalAmountText->text, "300");
    EXPECT_TRUE(screen->coin1xAnimation->activeSelf());
    EXPECT_FALSE(screen->coin2xAnimation->activeSelf());
    // The claim runs in steps. By now the counter is heading for 1000 + 300, but the profile has
    // not been paid and the way out is still hidden.
    h.RunFor(1.55f);
    EXPECT_TRUE(screen->animatorScript->_startAddingCoins);
    EXPECT_EQ(screen->animatorScript->_desiredNumber, 1300.0f);
    EXPECT_EQ(profile().PlayerGold, 1000);
    EXPECT_FALSE(screen->winButton->activeSelf());
    h.RunFor(1.3f);
    // About 2.85 seconds after the press the gold is in the profile, and only then does the button
    // for leaving appear.
    EXPECT_EQ(profile().PlayerGold, 1300);
    EXPECT_TRUE(screen->winButton->activeSelf());
    // A second store that loads from disk, so the 1300 shows that the claim was saved and not
    // merely held in memory.
    PlayerDataController* reread = testing::MakeProfileStore();
    reread->Load();
    EXPECT_EQ(reread->playerData.PlayerGold, 1300);
}

// This fixture sets up no adverts, so the button for the multiplied claim has nothing behind it
// and must not be offered.
TEST_F(GameOverTest, TheMeterOffersOnlyThePlainClaimWhileNoAdvertCanPayMore) {
    LadderResult(7, 2, 30.0f, true);
    Open();
    ScGoRewardHandler* meter = ShownMeter();
    ASSERT_NE(meter, nullptr);
    std::vector<std::string> captions;
    for (const Text* label : meter->GetComponentsInChildren<Text>())
        if (label->GetComponentInParent<Button>()) captions.push_back(label->text);
    EXPECT_EQ(captions, (std::vector<std::string>{"NO THANKS"}));
}

TEST_F(GameOverTest, MeterSweepHighlightsTheSlotUnderTheCursor) {
    LadderResult(7, 2, 30.0f, true);
    Open();
    ScGoRewardHandler* meter = ShownMeter();
    h.RunFor(0.3f);
    const int slot = meter->aniamtionIndex;
    // The offered total is the multiple under the cursor times the level's 300. It has to change
    // together with the highlighted slot, because a claim takes whatever stands there.
    EXPECT_EQ(meter->totalReward, meter->currentX * 300);
    EXPECT_EQ(meter->rewardTex->text, std::to_string(meter->totalReward));
    for (int i = 0; i < static_cast<int>(meter->textList.size()); ++i) {
        // The highlighted slot is told apart by size and brightness, 40 against 36 and 1.0 against
        // 0.5, and the loop also makes sure that no second slot is lit.
        EXPECT_EQ(meter->textList[i]->fontSize, i == slot ? 40 : 36);
        EXPECT_EQ(meter->textList[i]->color.r, i == slot ? 1.0f : 0.5f);
    }
    const std::vector<int>& slots = meter->animator->slotMultipliers;
    EXPECT_EQ(meter->currentX, slots[slot]);
}

// The crosshair rides with the highlighted slot; the plain claim stops the sweep, takes the video's
// offer away and shows what it pays.
TEST_F(GameOverTest, TheMeterRestsWhereItPointsAndStopsOnThePlainClaim) {
    LadderResult(7, 2, 30.0f, true);
    Open();
    ScGoRewardHandler* meter = ShownMeter();
    auto centreX = [](const GameObject* obj) {
        return obj->GetComponent<RectTransform>()->GetWorldRect().center().x;
    };
    for (int step = 0; step < 6; ++step) {
        // Advances by one sweep step at a time, so the crosshair is compared at six successive
        // stops and not just at its starting place.
        h.RunFor(meter->animator->stepSeconds);
        EXPECT_NEAR(centreX(meter->scopeTransform->gameObject()),
                    centreX(meter->bottle[meter->aniamtionIndex].get()), 0.01f)
            << "step " << step;
    }
    EXPECT_FALSE(screen->totalAmountLine->activeSelf()) << "nothing is claimed yet";
    meter->OnNoThanks();
    // Read after the press. A full second later the index must be the same, though the sweep would
    // have moved on by then.
    const int rested = meter->aniamtionIndex;
    h.RunFor(1.0f);
    EXPECT_EQ(meter->aniamtionIndex, rested) << "the sweep stopped";
    EXPECT_FALSE(meter->videoOffer->activeSelf());
    for (const auto& label : meter->textList)
        EXPECT_EQ(label->color.r, 0.5f) << "no slot is chosen";
    EXPECT_TRUE(screen->totalAmountLine->activeInHierarchy());
    EXPECT_EQ(screen->totalAmountText->text, "300");
    // Together with the second above this makes four seconds, more than the plain claim needs to
    // reach the profile.
    h.RunFor(3.0f);
    EXPECT_EQ(profile().PlayerGold, 1300);
}

TEST_F(GameOverTest, TwoShooterWinPaysAtOnceAndTheDoubleRewardPaysItAgain) {
    TwoShooters(40.0f, 35.0f);
    LadderResult(11, 0, 0.0f, true);
    // A starting figure that differs from the gold, so the counter's end at 100 + 1200 = 1300
    // cannot be confused with the profile's 2200.
    screen->CurrentAmount = 100.0f;
    // Both buttons are switched on beforehand, so the one found hidden under the opponent was
    // hidden by the screen.
    for (GameOverUIController* panel : {screen->winnerUiController.get(), screen->looserUIController.get()})
        panel->DoubleRewardButtonMulti->SetActive(true);
    Open();
    EXPECT_TRUE(screen->winnerUiController->DoubleRewardButtonMulti->activeSelf());
    EXPECT_FALSE(screen->looserUIController->DoubleRewardButtonMulti->activeSelf()) << "not under the bot";
    EXPECT_EQ(profile().PlayerGold, 1600);
    GameOverUIController* winner = screen->winnerUiController.get();
    EXPECT_EQ(winner->nameText->text, "Me");
    EXPECT_EQ(winner->rewardText->text, "600");
    EXPECT_EQ(winner->scoreTxt->text, "40");
    EXPECT_EQ(screen->looserUIController->nameText->text, "Bot");
    EXPECT_EQ(profile().StarsListMultiplayer[10], 0);
    // The first doubling adds the 600 again, from 1600 to 2200, and removes the button. The second
    // call goes past the missing button and must still pay nothing.
    HudMenuManager::Current()->doubleMultiplayer();
    EXPECT_EQ(profile().PlayerGold, 2200) << "1200 in all";
    EXPECT_EQ(winner->doubleRewardMultiplayer, 1200);
    EXPECT_FALSE(winner->DoubleRewardButtonMulti->activeSelf()) << "one video doubles it once";
    HudMenuManager::Current()->doubleMultiplayer();
    EXPECT_EQ(profile().PlayerGold, 2200) << "a second doubling pays nothing";
    h.RunFor(0.7f);
    EXPECT_EQ(winner->rewardText->text, "1300") << "the counter runs up to 1200 above CurrentAmount";
}

TEST_F(GameOverTest, ABotWithNobodyToShowLeavesItsPanelAway) {
    TwoShooters(40.0f, 0.0f);
    // Cleared after TwoShooters, so the match still counts as one with an opponent but has no
    // shooter to fill the loser's panel.
    game->OpponentPlayer = nullptr;
    LadderResult(3, 0, 0.0f, true);
    Open();
    EXPECT_TRUE(screen->winnerUiController->gameObject()->activeSelf());
    EXPECT_FALSE(screen->looserUIController->gameObject()->activeSelf()) << "no blank card";
}

TEST_F(GameOverTest, TwoShooterLossPaysTheLocalPlayerNothing) {
    TwoShooters(20.0f, 35.0f);
    LadderResult(11, 0, 0.0f, false);
    screen->winnerUiController->DoubleRewardButtonMulti->SetActive(true);
    screen->looserUIController->DoubleRewardButtonMulti->SetActive(true);
    Open();
    EXPECT_EQ(profile().PlayerGold, 1000);
    // The panels follow the result, not who is local, so after a loss the opponent stands on the
    // winner's panel. Neither panel may offer the doubling, as nothing was won.
    EXPECT_EQ(screen->winnerUiController->nameText->text, "Bot");
    EXPECT_EQ(screen->looserUIController->nameText->text, "Me");
    EXPECT_FALSE(screen->looserUIController->DoubleRewardButtonMulti->activeSelf());
    EXPECT_FALSE(screen->winnerUiController->DoubleRewardButtonMulti->activeSelf());
}

TEST_F(GameOverTest, LadderDoubleRewardAddsTheRewardOnceMore) {
    LadderResult(7, 2, 30.0f, true);
    Open();
    HudMenuManager::Current()->doubleReward();
    // The plain claim was not pressed, so only the doubling's 300 is added to the 1000.
    EXPECT_EQ(profile().PlayerGold, 1300);
}

TEST_F(GameOverTest, SettlingSendsTheLevelEventAndSaves) {
    MConstants::CurrentGameMode = MConstants::GAME_MODES::BOTTLE;
    GameObject* analytics = GameObject::Create("Analytics");
    // The analytics object has to exist before Open, because the event is sent while the match is
    // being settled.
    analytics->AddComponent<LumenAnalyticsScript>();
    LadderResult(9, 0, 1.0f, false);
    Open();
    std::ifstream events(h.data.File("lumen_events.jsonl"));
    std::string line, last;
    // Keeps the last line of the log, so the level event must be the latest one written. The
    // bottle mode shows in its suffix and the level as the quoted 9.
    while (std::getline(events, line))
        last = line;
    EXPECT_NE(last.find("\"level_complete_bt\""), std::string::npos) << last;
    EXPECT_NE(last.find("\"9\""), std::string::npos) << last;
    EXPECT_TRUE(std::filesystem::exists(h.data.File("GameStateqtr.Gd")));
}

TEST_F(GameOverTest, BotIdentitiesAreForgottenAtSettlingAndDrawnAgainOnRetry) {
    // Fills the list of bot names. Opening the screen must empty it, so that Retry draws new
    // opponents instead of bringing back the old ones.
    MultiPlayerGame::setAIData();
    ASSERT_FALSE(MultiPlayerGame::TempNamesList.empty());
    LadderResult(3, 0, 0.0f, false);
    Open();
    EXPECT_TRUE(MultiPlayerGame::TempNamesList.empty());
    screen->Retry();
    EXPECT_FALSE(MultiPlayerGame::TempNamesList.empty());
    EXPECT_TRUE(hud.loadingScreen->activeSelf());
}

TEST_F(GameOverTest, NextLevelMovesOnOnlyToAnUnlockedLevel) {
    // Level 5 is already unlocked, so moving on from 4 is allowed. The screen does not have to be
    // open for this call.
    profile().LastUnlockedLevel = 5;
    MConstants::CurrentLevelNumber = 4;
    screen->NextLevel();
    EXPECT_EQ(MConstants::CurrentLevelNumber, 5);
    h.Frame();
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), MConstants::Env_1);
}

TEST_F(GameOverTest, NextLevelWithTheNextLevelLockedReplays) {
    // Level 5 is still locked here, so the number stays at 4 and the match scene is loaded for the
    // same level again.
    profile().LastUnlockedLevel = 4;
    MConstants::CurrentLevelNumber = 4;
    screen->NextLevel();
    EXPECT_EQ(MConstants::CurrentLevelNumber, 4);
    h.Frame();
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), MConstants::Env_1);
}

TEST_F(GameOverTest, NextLevelPastTheLastLevelGoesBackToTheMenus) {
    // The unlocked mark has run past the 30 levels of the ladder. The mark alone would allow a
    // step to 31, so the end of the ladder has to be checked separately.
    profile().LastUnlockedLevel = 31;
    MConstants::CurrentLevelNumber = 30;
    screen->NextLevel();
    EXPECT_EQ(MConstants::CurrentLevelNumber, 30);
    EXPECT_TRUE(MainMenuRequests::isGoToGrage);
    EXPECT_TRUE(hud.loadingScreen->activeSelf());
    // The scene change shows only after a frame, while the request and the loading screen are
    // there at once.
    h.Frame();
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "UIScene");
}

TEST_F(GameOverTest, NextAfterTheLastRushOrVersusLevelStaysOnThatLevel) {
    for (const MatchKind kind : {MatchKind::Rush, MatchKind::Versus}) {
        // The last level is taken from the catalogue for each kind, so the test still holds when
        // levels are added.
        const int last = LevelCatalogue::Count(MatchSetup::For(kind, 1));
        ASSERT_GT(last, 1);
        MatchSetup::For(kind, last).Apply();
        // One past the end in both lists, so it is the level count and not a lock that keeps the
        // player on the last level.
        profile().LastUnlockedLevelRush = profile().LastUnlockedLevelMultiPlayer = last + 1;
        screen->NextLevel();
        EXPECT_EQ(MConstants::CurrentLevelNumber, last) << MatchSetup::NameOf(kind);
        h.Frame();
        EXPECT_EQ(SceneManager::GetActiveScene()->name(), MConstants::Env_1) << "the last level again";
        // NextLevel has replaced the HUD scene, so the next kind needs a new one and a new screen
        // pointer.
        Reopen();
    }
}

TEST_F(GameOverTest, ContinueMultiGoesToTheBotLadderOrOnInRush) {
    screen->ContinueMulti();
    // Outside rush both requests are needed: one leads to the menus and the other picks the bot
    // ladder there.
    EXPECT_TRUE(MainMenuRequests::isGoToGrage);
    EXPECT_TRUE(MainMenuRequests::isGoToGarageMulti);
}

TEST_F(GameOverTest, RushWinMovesToTheNextRushLevel) {
    MultiPlayerGame::isRushMode = true;
    // A mode other than the two-shooter one, so the step from 2 to 3 rests on the rush flag and
    // the rush ladder's mark. The match goes on without a request for the menus.
    MConstants::CurrentGameMode = MConstants::GAME_MODES::FREE;
    MConstants::isPlayerWin = true;
    profile().LastUnlockedLevelRush = 3;
    MConstants::CurrentLevelNumber = 2;
    screen->ContinueMulti();
    EXPECT_EQ(MConstants::CurrentLevelNumber, 3);
    EXPECT_FALSE(MainMenuRequests::isGoToGrage);
}

}  // namespace
}  // namespace stel

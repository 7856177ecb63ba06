// The match HUD: wind, the ladder score panel with its stars, the two-shooter counters, the turn banner,
// the player panels and the hand-over to the game-over screen.
#include <fstream>

#include "analytics/LumenAnalyticsScript.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/InputDriver.h"
#include "engine/platform/AtomicFile.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "frontend/SlidingNumber.h"
#include "match/PlayerController.h"
#include "match_ui/DecimalText.h"
#include "match_ui/HudMenuManager.h"
#include "match_ui/OfflineUIController.h"
#include "match_ui/OnlineUIController.h"
#include "match_ui/PauseMenuManager.h"
#include "match_ui/PlayerUIController.h"
#include "match_ui/SenstivityController.h"
#include "profile/CountriesFlags.h"
#include "profile/PlayerDataController.h"
#include "profile/PlayerDataSerializer.h"
#include "tests/match_ui/HudFixture.h"

namespace stel {
namespace {

using testing::HudTest;

// The panel that shows or hides as a whole is the parent of WindUIObject, so visibility is checked
// there and not on the object the manager points to.
GameObject* WindPanel(HudMenuManager* hud) {
    return hud->WindUIObject->transform()->parent()->gameObject();
}

// A base wind of zero sets the wind in force to 0 but leaves the text and the arrow's angle as
// they were. "old" and 45 degrees are marks planted beforehand, so any rewrite would be noticed.
TEST_F(HudTest, NoWindLeavesPanelAndArrowAlone) {
    MConstants::DEAVITION = 2.5f;
    hud.hud->windTextValue->text = "old";
    hud.hud->WindArrow->transform()->SetLocalEulerAngles({0, 0, 45});
    hud.hud->SetWindEffectValues(0.0f, true);
    EXPECT_EQ(MConstants::DEAVITION, 0.0f);
    EXPECT_EQ(hud.hud->windTextValue->text, "old");
    EXPECT_NEAR(hud.hud->WindArrow->transform()->localEulerAngles().z, 45.0f, 1e-3f);
    EXPECT_TRUE(WindPanel(hud.hud)->activeSelf());
}

TEST_F(HudTest, ACalmShowsNoArrowAndTheNextWindBringsItBack) {
    hud.hud->SetWindEffectValues(0.0f, true);
    EXPECT_FALSE(hud.hud->WindArrow->activeSelf()) << "no direction to point at";
    hud.hud->SetWindEffectValues(0.8f, true);
    EXPECT_TRUE(hud.hud->WindArrow->activeSelf());
}

TEST_F(HudTest, WindTextShowsAtMostTwoDecimals) {
    const struct {
        float wind;
        const char* text;
    } cases[] = {{1.5f, "1.5"}, {2.0f, "2"}, {1.237f, "1.24"}, {2.999f, "3"}};
    for (const auto& c : cases) {
        MConstants::DEAVITION = c.wind;
        hud.hud->SetWindEffectValues(1.0f, false);
        EXPECT_EQ(hud.hud->windTextValue->text, c.text);
        EXPECT_EQ(MConstants::DEAVITION, c.wind) << "a re-show keeps the wind in force";
    }
}

// The draw is random, so it is repeated 200 times and stops at the first value out of range. With
// a base of 0.8 the wind must lie between 0.8 and 2.4, which is three times 0.8, and the angle
// must be a whole degree from 0 to 359.
TEST_F(HudTest, NewWindIsDrawnBetweenOnceAndThreeTimesTheBaseAndTurnsTheArrow) {
    for (int i = 0; i < 200; ++i) {
        hud.hud->SetWindEffectValues(0.8f, true);
        ASSERT_GE(MConstants::DEAVITION, 0.8f);
        ASSERT_LE(MConstants::DEAVITION, 2.4f);
        ASSERT_EQ(MConstants::Angle, std::floor(MConstants::Angle));
        ASSERT_GE(MConstants::Angle, 0.0f);
        ASSERT_LE(MConstants::Angle, 359.0f);
        // Compares rotations by the angle between them, as Euler readings of one rotation can
        // differ by a full turn.
        Quaternion expected = Quaternion::Euler({0, 0, MConstants::Angle});
        ASSERT_LT(Quaternion::Angle(hud.hud->WindArrow->transform()->localRotation(), expected), 0.01f);
    }
    EXPECT_TRUE(WindPanel(hud.hud)->activeSelf());
}

// The counter starts at "1/6" because it names the shot about to be taken, not the shots already
// fired. The score is shown out of the last threshold, here 100.
TEST_F(HudTest, LadderSetUpShowsThresholdsShotsAndDistance) {
    UseLevel(6, {85.0f, 85.5f, 100.0f});
    hud.offlineUI->InitData(level);
    EXPECT_EQ(hud.offlineUI->ScoreStarsText[0]->text, "85");
    EXPECT_EQ(hud.offlineUI->ScoreStarsText[1]->text, "85.5");
    EXPECT_EQ(hud.offlineUI->ScoreStarsText[2]->text, "100");
    EXPECT_EQ(hud.offlineUI->roundText->text, "1/6");
    EXPECT_EQ(hud.offlineUI->ScoreText->text, "0/100");
    EXPECT_EQ(hud.offlineUI->DistanceText->text, "120");
    EXPECT_EQ(hud.offlineUI->ScoreProgressBar->fillAmount, 0.0f);
    EXPECT_GT(MConstants::DEAVITION, 0.0f) << "the first wind is drawn at set-up";
    EXPECT_FALSE(hud.offlineUI->levelReward->activeSelf());
}

TEST_F(HudTest, LevelThreeShowsTheRewardHint) {
    // The level number has to be set before InitData, which decides whether the hint shows.
    MConstants::CurrentLevelNumber = 3;
    UseLevel(5, {10, 20, 30});
    hud.offlineUI->InitData(level);
    EXPECT_TRUE(hud.offlineUI->levelReward->activeSelf());
}

// In bottle mode only the last threshold counts, and the other two are derived from it: 33 gives
// 33 - 10 = 23 and 33 - 5 = 28. The 1 and 2 passed in are overwritten in the level itself, so
// whatever reads the level later sees the derived values.
TEST_F(HudTest, BottleThresholdsComeFromTheTopScore) {
    MConstants::CurrentGameMode = MConstants::GAME_MODES::BOTTLE;
    UseLevel(5, {1.0f, 2.0f, 33.0f});
    hud.offlineUI->InitData(level);
    EXPECT_EQ(level->ScoreStarsText, (std::vector<float>{23.0f, 28.0f, 33.0f}));
    EXPECT_EQ(hud.offlineUI->ScoreStarsText[0]->text, "23");
    EXPECT_EQ(hud.offlineUI->ScoreStarsText[1]->text, "28");
}

// Two hits of 10 add up to 20, which meets the third threshold with three shots left. The level
// ends at once as a win, and the counter jumps from "2/5" to "5/5" rather than going on to 3.
TEST_F(HudTest, ThirdThresholdOnShotTwoEndsTheLevelWithTheCounterFull) {
    UseLevel(5, {10.0f, 15.0f, 20.0f});
    hud.offlineUI->InitData(level);
    hud.offlineUI->OnTargetHit(10);
    EXPECT_EQ(hud.offlineUI->roundText->text, "2/5");
    EXPECT_FALSE(MConstants::isGameOver);
    hud.offlineUI->OnTargetHit(10);
    EXPECT_TRUE(MConstants::isPlayerWin);
    EXPECT_TRUE(MConstants::isGameOver) << "the session controller handed over to the HUD's game-over wait";
    EXPECT_EQ(hud.offlineUI->roundText->text, "5/5");
    EXPECT_EQ(hud.offlineUI->ScoreText->text, "20/20");
    EXPECT_EQ(hud.offlineUI->ScoreProgressBar->fillAmount, 1.0f);
}

// Three shots of 3 points make 9, one short of the first threshold of 10. Nothing is decided after
// two shots, since the last one could still have earned a star.
TEST_F(HudTest, LevelBelowTheFirstThresholdEndsAfterTheLastShotAsALoss) {
    UseLevel(3, {10.0f, 20.0f, 30.0f});
    hud.offlineUI->InitData(level);
    for (int shot = 0; shot < 2; ++shot)
        hud.offlineUI->OnTargetHit(3);
    EXPECT_FALSE(MConstants::isGameOver);
    hud.offlineUI->OnTargetHit(3);
    EXPECT_TRUE(MConstants::isGameOver);
    EXPECT_FALSE(MConstants::isPlayerWin);
    // Stars appear with a delay, so time has to pass before their absence means anything.
    h.RunFor(1.0f);
    EXPECT_EQ(hud.offlineUI->currentStars, 0);
    for (const auto& star : hud.offlineUI->StarArray)
        EXPECT_FALSE(star->activeSelf());
}

// A shot of 25 passes 10 and 20 but not 30. The first star shows at once; the second is checked at
// 0.45 and at 0.55 seconds, on either side of the half-second gap.
TEST_F(HudTest, OneShotPastTwoThresholdsShowsStarOneThenStarTwoHalfASecondLater) {
    UseLevel(5, {10.0f, 20.0f, 30.0f});
    game->levelsModeUi->SetActive(true);
    hud.offlineUI->InitData(level);
    hud.offlineUI->OnTargetHit(25);
    EXPECT_TRUE(hud.offlineUI->StarArray[0]->activeSelf());
    EXPECT_FALSE(hud.offlineUI->StarArray[1]->activeSelf());
    h.RunFor(0.45f);
    EXPECT_FALSE(hud.offlineUI->StarArray[1]->activeSelf());
    h.RunFor(0.1f);
    EXPECT_TRUE(hud.offlineUI->StarArray[1]->activeSelf());
    EXPECT_FALSE(hud.offlineUI->StarArray[2]->activeSelf());
    EXPECT_EQ(hud.offlineUI->currentStars, 2);
    hud.offlineUI->OnTargetHit(1);  // a second refresh past the same thresholds counts nothing twice
    h.RunFor(1.0f);
    EXPECT_EQ(hud.offlineUI->currentStars, 2);
}

// A score of 0 is what marks a miss: the marker takes the place of the score animation, and the
// sound plays through the same audio source as the counting clips.
TEST_F(HudTest, MissShowsTheMarkerAndPlaysTheMissSound) {
    UseLevel(5, {10.0f, 20.0f, 30.0f});
    game->levelsModeUi->SetActive(true);
    hud.offlineUI->InitData(level);
    hud.offlineUI->OnTargetHit(0);
    EXPECT_TRUE(hud.offlineUI->missShot->activeSelf());
    EXPECT_FALSE(hud.offlineUI->ScoreAnimation->activeSelf());
    EXPECT_TRUE(hud.offlineUI->audioSource->isPlaying());
    h.RunFor(2.0f);
    EXPECT_FALSE(hud.offlineUI->missShot->activeSelf()) << "the marker goes again by itself";
}

// Ten points still have a counting clip and eleven do not, though the animation and its number
// show either way. The silent case runs first, so no earlier clip can still be playing, and the
// high thresholds keep the total of 21 away from any star.
TEST_F(HudTest, ScoreBeyondTheCountingClipsPlaysNoClip) {
    UseLevel(5, {100.0f, 200.0f, 300.0f});
    game->levelsModeUi->SetActive(true);
    hud.offlineUI->InitData(level);
    hud.offlineUI->OnTargetHit(11);
    EXPECT_TRUE(hud.offlineUI->ScoreAnimation->activeSelf());
    EXPECT_EQ(hud.offlineUI->ScoreAnimationText->text, "11");
    EXPECT_FALSE(hud.offlineUI->audioSource->isPlaying());
    hud.offlineUI->OnTargetHit(10);
    EXPECT_TRUE(hud.offlineUI->audioSource->isPlaying());
}

// Sets up a match of two shooters: the local one has id 0, the bot id 1. The thresholds stay empty
// because the online panel is used here, not the ladder's star panel, and a base wind of 1.0 gives
// the wind tests a known lower limit.
class TwoShooterHudTest : public HudTest {
protected:
    void SetUp() override {
        // The base set-up must run first: it builds the scene that game, level and hud point into,
        // and it sets isSinglePlayer to true, which the next line then reverses.
        HudTest::SetUp();
        MultiPlayerGame::isSinglePlayer = false;
        game->localPlayer = Shooter("Me", 0.0f, true, 0);
        game->OpponentPlayer = Shooter("Bot", 0.0f, false, 1);
        UseLevel(5, {}, 1.0f);
        hud.onlineUI->InitData(level);
    }
};

// A round takes two shots, so after shot n the round is 1 + n / 2 in whole numbers: shot 1 gives
// 1, shot 2 gives 2 and shot 9 gives 5. The flag for a new wind is up only after an even shot,
// when a round has just been completed.
TEST_F(TwoShooterHudTest, RoundGoesUpAfterEverySecondShotAndTheTenthEndsTheMatch) {
    for (int shot = 1; shot <= 9; ++shot) {
        hud.onlineUI->OnTargetHit(5, shot % 2 == 1);
        EXPECT_EQ(hud.onlineUI->currentRound, 1 + shot / 2) << "after shot " << shot;
        EXPECT_EQ(hud.onlineUI->changeWindSettings, shot % 2 == 0) << "after shot " << shot;
    }
    EXPECT_FALSE(MConstants::isGameOver);
    // By the same sum the tenth shot would give round 6, but the match ends instead and the round
    // stays at 5.
    hud.onlineUI->OnTargetHit(5, false);
    EXPECT_EQ(hud.onlineUI->currentRound, 5);
    EXPECT_TRUE(MConstants::isGameOver) << "the session controller decided the match";
    // Runs past the three-second game-over wait, to show that the counter still reads the last
    // round afterwards.
    h.RunFor(3.6f);
    EXPECT_EQ(hud.onlineUI->roundText->text, "5/5");
}

// The master draws a round's wind for the hand-over that begins the round and keeps it for the round's
// second turn; a versus shot draws none, and the HUD shows what the hand-over brought.
TEST_F(TwoShooterHudTest, WindIsDrawnForTheHandOverThatBeginsARoundAndKeptForItsSecondTurn) {
    hud.onlineUI->PrepareTurnWind();
    const float first = MConstants::DEAVITION;
    EXPECT_GE(first, 1.0f) << "the first hand-over takes the first round's wind";
    hud.onlineUI->ShowWind();
    EXPECT_EQ(hud.hud->windTextValue->text, DecimalText::UpToTwoDecimals(first));
    hud.onlineUI->OnTargetHit(7, true);
    hud.onlineUI->PrepareTurnWind();
    EXPECT_EQ(MConstants::DEAVITION, first) << "the round's second turn keeps it";
    // This shot completes the round, yet both the wind and its text stay put; only the next
    // PrepareTurnWind brings a new value.
    hud.onlineUI->OnTargetHit(7, false);
    EXPECT_EQ(MConstants::DEAVITION, first) << "a shot draws none";
    EXPECT_EQ(hud.hud->windTextValue->text, DecimalText::UpToTwoDecimals(first));
    hud.onlineUI->PrepareTurnWind();
    EXPECT_NE(MConstants::DEAVITION, first) << "the next round's hand-over draws anew";
}

// A rush match is handed over once: its player's every second shot begins a round with a new wind.
TEST_F(TwoShooterHudTest, RushDrawsAWindAfterEverySecondShotOfThePlayer) {
    MultiPlayerGame::isRushMode = true;
    hud.onlineUI->PrepareTurnWind();
    const float first = MConstants::DEAVITION;
    hud.onlineUI->OnTargetHit(7, true);
    EXPECT_EQ(MConstants::DEAVITION, first);
    hud.onlineUI->OnTargetHit(7, true);
    EXPECT_NE(MConstants::DEAVITION, first);
    EXPECT_EQ(hud.hud->windTextValue->text, DecimalText::UpToTwoDecimals(MConstants::DEAVITION));
}

// Twenty bot hits leave the turn count, the round and the score animation untouched. Twelve shots
// of the player then give 1 + 12 / 2 = 7, and the match is still open because the number of shots
// does not end a rush match.
TEST_F(TwoShooterHudTest, RushIgnoresTheBotsShots) {
    MultiPlayerGame::isRushMode = true;
    for (int i = 0; i < 20; ++i)
        hud.onlineUI->OnTargetHit(8, false);
    EXPECT_EQ(hud.onlineUI->totalTurns, 0);
    EXPECT_EQ(hud.onlineUI->currentRound, 1);
    EXPECT_FALSE(hud.onlineUI->ScoreAnimation->activeSelf());
    for (int i = 0; i < 12; ++i)
        hud.onlineUI->OnTargetHit(8, true);
    EXPECT_EQ(hud.onlineUI->currentRound, 7) << "rush rounds run on past MaxRound";
    EXPECT_FALSE(MConstants::isGameOver);
}

// The marker shows for either shooter, but the sound is kept for the local player. The bot's miss
// has to come first: once the player's has played, the source would be busy and prove nothing
// about the bot's.
TEST_F(TwoShooterHudTest, BotMissShowsTheMarkerWithoutTheSound) {
    game->multiplayerModeUI->SetActive(true);
    hud.onlineUI->OnTargetHit(0, false);
    EXPECT_TRUE(hud.onlineUI->missShot->activeSelf());
    EXPECT_FALSE(hud.onlineUI->audioSource->isPlaying());
    hud.onlineUI->OnTargetHit(0, true);
    EXPECT_TRUE(hud.onlineUI->audioSource->isPlaying());
}

TEST_F(TwoShooterHudTest, TurnBannerNamesTheTurnAndTheRoundOfFive) {
    // MaxRound is set to 7 to show that the 5 in "(3/5)" does not come from it.
    hud.onlineUI->MaxRound = 7;
    hud.onlineUI->currentRound = 3;
    hud.hud->ShowRoundStartingInfo(true);
    EXPECT_EQ(hud.hud->roundStartingText->text, "Your Turn");
    EXPECT_EQ(hud.hud->roundinfoText->text, "Round 3 (3/5)");
    EXPECT_TRUE(hud.hud->roundInfoObject->activeSelf());
    EXPECT_TRUE(hud.hud->audioSource->isPlaying());
    // The first banner's sound has to be stopped, or the check after the rival's banner would
    // still find it playing.
    hud.hud->audioSource->Stop();
    hud.hud->ShowRoundStartingInfo(false);
    EXPECT_EQ(hud.hud->roundStartingText->text, "Rival`s Turn");
    EXPECT_FALSE(hud.hud->audioSource->isPlaying());
}

// The score is cut to a whole number, not rounded: 12.7 shows as "12". RefreshData takes the
// points of one hit and not a new total, so 9 more gives 21, and the label gets there by counting
// up, hence the wait of just over a second.
TEST_F(TwoShooterHudTest, PlayerPanelShowsTheShooterAndCountsItsHits) {
    GameObject* shooter = GameObject::Create("Shooter");
    shooter->SetActive(false);
    auto* player = shooter->AddComponent<PlayerController>();
    player->playerName = "Ayla";
    player->Score = 12.7f;
    player->countryCode = "FR";
    PlayerUIController* panel = hud.playerPanels[1];
    game->multiplayerModeUI->SetActive(true);
    panel->InitData(player);
    EXPECT_EQ(panel->nameText->text, "Ayla");
    EXPECT_EQ(panel->ScoreText->text, "12");
    EXPECT_EQ(panel->mCountryFlag->mainTexture, CountriesFlags::LoadFlag(std::string("FR")));
    EXPECT_NE(panel->flagImage->sprite, nullptr);
    EXPECT_EQ(panel->slidingNumber->currentNumber, 12.0f);
    panel->RefreshData(9);
    h.RunFor(1.1f);
    EXPECT_EQ(panel->ScoreText->text, "21");
}

// Message numbers start at 1: 2 picks "Good luck", the second of three lines, while 0 and 4 lie
// outside the list and show nothing. The second argument selects text when true and an emoji when
// false.
TEST_F(TwoShooterHudTest, QuickChatShowsTheMessageBesideThePlayerAndIgnoresUnknownNumbers) {
    game->msgTextList = {"Nice shot!", "Good luck", "Oops"};
    game->multiplayerModeUI->SetActive(true);
    PlayerUIController* panel = hud.playerPanels[0];
    GameObject* textBubble = panel->msgText->transform()->parent()->gameObject();
    GameObject* emojiBubble = panel->emojiImage->transform()->parent()->gameObject();
    panel->ShowPrivateMessage(2, true);
    EXPECT_EQ(panel->msgText->text, "Good luck");
    EXPECT_TRUE(textBubble->activeSelf());
    // The emoji request also closes the text bubble left open by the message before it.
    panel->ShowPrivateMessage(1, false);  // no emoji catalogue: nothing to show
    EXPECT_FALSE(textBubble->activeSelf());
    EXPECT_FALSE(emojiBubble->activeSelf());
    panel->ShowPrivateMessage(4, true);
    panel->ShowPrivateMessage(0, true);
    EXPECT_FALSE(textBubble->activeSelf());
    // The last valid number opens the bubble again, so that its closing by itself can be seen.
    panel->ShowPrivateMessage(3, true);
    h.RunFor(3.5f);
    EXPECT_FALSE(textBubble->activeSelf()) << "the bubble goes again after a while";
}

TEST_F(HudTest, GameOverWaitMarksTheMatchOverAndOpensTheScreenThreeSecondsLater) {
    game->levelsModeUi->SetActive(true);
    hud.hud->GameOverByWait();
    EXPECT_TRUE(MConstants::isGameOver);
    h.RunFor(2.9f);
    EXPECT_FALSE(hud.gameOverMenu->activeSelf());
    h.RunFor(0.2f);
    EXPECT_TRUE(hud.gameOverMenu->activeSelf());
    EXPECT_FALSE(game->levelsModeUi->activeSelf());
    EXPECT_FALSE(game->multiplayerModeUI->activeSelf());
}

TEST_F(HudTest, PauseStopsTheTurnClockUntilResumedAndSetsTheSensitivity) {
    hud.hud->PauseGame();
    EXPECT_TRUE(hud.hud->PauseMenu->activeSelf());
    EXPECT_TRUE(hud.hud->gamepaused);
    auto* slider = hud.hud->PauseMenu->GetComponentInChildren<Slider>();
    ASSERT_NE(slider, nullptr);
    // Moving the slider takes effect at once, without waiting for the panel to close.
    slider->SetValue(1.25f);
    EXPECT_EQ(HudMenuManager::sensitivity, 1.25f);
    hud.hud->PauseMenu->GetComponent<PauseMenuManager>()->Resume();
    EXPECT_FALSE(hud.hud->PauseMenu->activeSelf());
    EXPECT_FALSE(hud.hud->gamepaused);
    // The sensitivity is a static of the HUD manager, which the fixture does not reset itself, so
    // it is put back by hand to keep later tests from inheriting it.
    HudMenuManager::sensitivity = 0.3f;
}

// A player's chosen sensitivity holds from the start of every match, not only once the pause panel has
// been opened; one moved on the panel is saved as the panel closes.
TEST_F(HudTest, TheProfilesSensitivityHoldsFromTheStartAndAMovedOneIsSavedOnClosing) {
    PlayerDataController& store = PlayerDataController::EnsureStore();
    auto& profile = store.playerData;
    const struct {
        float stored, inMatch;
    } cases[] = {{1.4f, 1.4f}, {0.1f, SenstivityController::MinimumSensitivity}};
    // Switching the HUD's object off and on makes it take the stored value again, as at the start
    // of a match. The stored 0.1 lies under the slider's least value and is raised to it, whereas
    // 1.4 passes unchanged.
    for (const auto& c : cases) {
        profile.SensivityValue = c.stored;
        hud.hud->gameObject()->SetActive(false);
        hud.hud->gameObject()->SetActive(true);
        EXPECT_FLOAT_EQ(HudMenuManager::sensitivity, c.inMatch) << c.stored;
    }
    hud.hud->PauseGame();
    hud.hud->PauseMenu->GetComponentInChildren<Slider>()->SetValue(1.75f);
    hud.hud->PauseMenu->GetComponent<PauseMenuManager>()->Resume();
    // The value is read back from the save file, since the profile in memory could hold 1.75
    // without anything having been written.
    const std::optional<std::string> bytes = AtomicFile::Read(store.SavePath());
    ASSERT_TRUE(bytes);
    const auto saved =
        PlayerDataSerializer::Deserialize({reinterpret_cast<const uint8_t*>(bytes->data()), bytes->size()});
    ASSERT_TRUE(saved.record);
    EXPECT_FLOAT_EQ(saved.record->SensivityValue, 1.75f);
    HudMenuManager::sensitivity = 0.3f;
}

TEST_F(HudTest, TheBackKeyPausesAndResumesTheMatchAndOnceItIsOverOpensNothing) {
    // One full stroke: a frame with the key down and a frame with it up, so the next call counts
    // as a new press. The panel must also survive both frames, so the stroke that opens it may not
    // close it again.
    auto backKey = [&] {
        InputDriver::PressKey(KeyCode::Escape);
        h.Frame();
        InputDriver::ReleaseKey(KeyCode::Escape);
        h.Frame();
    };
    backKey();
    EXPECT_TRUE(hud.hud->PauseMenu->activeSelf());
    backKey();
    EXPECT_FALSE(hud.hud->PauseMenu->activeSelf()) << "the pause panel's own back key resumes";
    MConstants::isGameOver = true;
    backKey();
    EXPECT_FALSE(hud.hud->PauseMenu->activeSelf()) << "no pause over the game-over screen";
}

TEST_F(HudTest, CancelButtonGoesWithTheShot) {
    hud.hud->cancelBtn->SetActive(true);
    hud.hud->CancelShot();  // no shooter yet: only the button goes
    EXPECT_FALSE(hud.hud->cancelBtn->activeSelf());
}

// The analytics object and the mode are prepared first and the scene is then loaded a second time,
// because the report goes out as the HUD starts. That load also replaces hud, so the last check
// reads the new one.
TEST_F(HudTest, MatchStartIsReportedUnderTheModesName) {
    GameObject::Create("Analytics")->AddComponent<LumenAnalyticsScript>();
    MConstants::CurrentGameMode = MConstants::GAME_MODES::MULTI_PLAYER;
    MultiPlayerGame::isRushMode = true;
    MConstants::CurrentLevelNumber = 4;
    SceneManager::LoadScene("HudScene");
    h.Frame();
    h.Frame();
    // The same event reaches two logs that differ in one detail: the first writes the level index
    // as the string "4", the second as the number 4.
    std::ifstream lumen(h.data.File("lumen_events.jsonl"));
    std::string line;
    ASSERT_TRUE(std::getline(lumen, line));
    EXPECT_EQ(line, R"({"event":"level_start_mt","params":{"level_index":"4"}})");
    std::ifstream quanta(h.data.File("quanta_events.jsonl"));
    ASSERT_TRUE(std::getline(quanta, line));
    EXPECT_EQ(line, R"({"event":"level_start_mt","params":{"level_index":4}})");
    EXPECT_TRUE(hud.hud->IsRushTime->activeSelf());
}

// The HUD does both by itself on starting: SetUp only loads the scene and runs a frame. The rush
// label stays hidden because the fixture leaves rush mode at its start value.
TEST_F(HudTest, HudMarksGameplayAndIsTheInstance) {
    EXPECT_EQ(HudMenuManager::instance.get(), hud.hud);
    EXPECT_TRUE(MConstants::isGamePlay);
    EXPECT_FALSE(hud.hud->IsRushTime->activeSelf());
}

}  // namespace
}  // namespace stel

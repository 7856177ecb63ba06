/*
 * Settles a finished match once, when the results screen is first enabled, and then serves the
 * buttons on that screen. Settling fills the single-player or the two-shooter results, grants
 * experience and unlocks on a win, saves the profile and tells its listeners, and after a short
 * wait may bring up the unlocked gun and an ad. The buttons then replay, move to the next level or
 * leave for the menus. Much of the state is shared statics: MConstants and MultiPlayerGame
 * describe the match just played, and MainMenuRequests carries wishes over to the menu scene.
 */
#include "match_ui/GameOverMenuManager.h"

#include <cmath>
#include <tuple>

#include "ads/AdsManager.h"
#include "analytics/LumenAnalyticsScript.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "match/GamePlayController.h"
#include "match/LevelCatalogue.h"
#include "match/MConstants.h"
#include "match/MatchSetup.h"
#include "match/MultiPlayerGame.h"
#include "match/PlayerController.h"
#include "match/PlayerInputController.h"
#include "match_ui/DecimalText.h"
#include "match_ui/GameOverUIController.h"
#include "match_ui/OfflineUIController.h"
#include "match_ui/ReplayScene.h"
#include "match_ui/ScGoRewardHandler.h"
#include "profile/PlayerDataController.h"
#include "services/net/NetworkClient.h"
#include "util/GameNames.h"
#include "util/MainMenuRequests.h"

namespace stel {

namespace {
using Mode = MConstants::GAME_MODES;

// Does not check for a missing controller, so callers must make sure Instance is set first.
PlayerDataSerializeable& Profile() {
    return PlayerDataController::Instance->playerData;
}

// Stores stars at a level's place, growing a short list rather than writing past its end.
void StoreStars(std::vector<int32_t>& list, int level, int stars) {
    // Levels count from 1. Storing level 4 in a list of two grows it to four entries, the new ones
    // 0, and writes index 3.
    if (level < 1) return;
    if (static_cast<int>(list.size()) < level) list.resize(level, 0);
    list[level - 1] = stars;
}

// Gives null both for a missing shooter and for a shooter without data.
PlayerController* ShooterData(const Ref<PlayerInputController>& shooter) {
    return shooter ? shooter->pController.get() : nullptr;
}
}  // namespace

void GameOverMenuManager::Awake() {
    instance = this;
}

void GameOverMenuManager::OnEnable() {
    // Enabling the screen again must not pay or unlock twice. The flag is set only once the
    // profile exists, so an enable that comes too early leaves the match to be settled by a later
    // one.
    if (settled_ || !PlayerDataController::Instance) return;
    settled_ = true;
    SettleMatch();
}

// The order matters: results first, since they work out the reward the meters show, then
// experience and unlocks, then the save.
void GameOverMenuManager::SettleMatch() {
    const bool single = MultiPlayerGame::isSinglePlayer;
    const bool won = MConstants::isPlayerWin;
    SetActiveIfAlive(GameOverMenu, true);
    SetActiveIfAlive(multiplayerUI, !single);
    SetActiveIfAlive(singlePlayerUI, single);
    SetActiveIfAlive(retryMultiButton, !GamePlayController::IsOnlineMatch());
    // The rank-up screen speaks of the last match: one a retry left pending is asked again by the next win.
    MainMenuRequests::isRankUp = false;

    GamePlayController* game = GamePlayController::instance.get();
    // Null when the match has no such HUD; stars and score then count as 0.
    const OfflineUIController* ladderHud = OfflineUIController::Of(game);
    const int stars = ladderHud ? ladderHud->currentStars : 0;
    if (single)
        SettleSinglePlayer(won, stars, ladderHud ? ladderHud->currentScore : 0.0f);
    else
        SettleTwoShooter(won);
    if (won) {
        AddExperience();
        UnlockNextLevel();
    }
    SetRewardMeterData(reward);
    // Drops the delayed calls still waiting on the match controller, so none of them acts on a
    // match already settled.
    if (game) game->CancelInvoke();
    // Has to wait until the two-shooter panels have been filled. Retry sets the data up again
    // before it reloads.
    MultiPlayerGame::ClearAIData();
    ReportLevelComplete();
    // One save after the stars, experience, unlocks and meter index have changed, so they are
    // stored together. Listeners are told afterwards and find the finished profile.
    PlayerDataController::Instance->Save();
    onMatchSettled.Invoke(won);
    // The wait lets the results be seen first, and gives GiveWayToResultsModal time to call it
    // off.
    Invoke("waitForAdToShow", 1.5f, [this] { waitForAdToShow(); });
}

// The player's own score as a whole number, with the fraction cut off: 85.7 gives 85. Without a
// HUD or a local player it is 0.
int GameOverMenuManager::PlayerMatchTotal() {
    GamePlayController* game = GamePlayController::instance.get();
    if (MultiPlayerGame::isSinglePlayer) {
        const OfflineUIController* ladderHud = OfflineUIController::Of(game);
        return ladderHud ? static_cast<int>(ladderHud->currentScore) : 0;
    }
    const PlayerController* local = game ? ShooterData(game->localPlayer) : nullptr;
    return local ? static_cast<int>(local->Score) : 0;
}

void GameOverMenuManager::SettleSinglePlayer(bool won, int stars, float score) {
    const int level = MConstants::CurrentLevelNumber;
    SetActiveIfAlive(singlePlayerUIWinner, won);
    SetActiveIfAlive(singlePlayerUILoser, !won);
    SetTextIfAlive(winScoreText, DecimalText::Shortest(score));
    // A loss ends here, before any reward, stars or medal.
    if (!won) {
        SetTextIfAlive(RewatdText, "0");
        return;
    }
    reward = MConstants::GetLevelReward(level, stars);
    SetTextIfAlive(RewatdText, std::to_string(reward));
    PlayerDataSerializeable& profile = Profile();
    // Bottle levels keep their stars in a list of their own because their level numbers start from
    // 1 as well.
    StoreStars(MConstants::CurrentGameMode == Mode::BOTTLE ? profile.StarsListBottle : profile.StarsList,
               level, stars);
    StartCoroutine(StarRoutine(stars, true));
    ShowMedal(stars);
}

void GameOverMenuManager::ShowMedal(int stars) {
    // Three stars give gold and place 1, two give silver and place 2, and anything less gives
    // bronze and place 3.
    const int medal = stars == 3 ? 0 : stars == 2 ? 1 : 2;
    static const char* const kMedalNames[] = {"Gold Medal", "Silver Medal", "Bronze Medal"};
    SetTextIfAlive(MedalText, kMedalNames[medal]);
    SetTextIfAlive(positionText, std::to_string(medal + 1));
    if (medalImage && medal < static_cast<int>(medalSprites.size())) medalImage->sprite = medalSprites[medal];
    SetActiveIfAlive(medalObject, true);
}

void GameOverMenuManager::SettleTwoShooter(bool won) {
    GamePlayController* game = GamePlayController::instance.get();
    PlayerController* local = game ? ShooterData(game->localPlayer) : nullptr;
    PlayerController* opponent = game ? ShooterData(game->OpponentPlayer) : nullptr;
    const int level = MConstants::CurrentLevelNumber;
    // The winner's panel gets twice the entry fee and the loser's 0: a fee of 100 shows a prize of
    // 200.
    const int prize = 2 * MConstants::GetMTEntryFee(level);
    // Either may be null when that shooter is missing, which the loop below handles by hiding the
    // panel.
    PlayerController* winner = won ? local : opponent;
    PlayerController* loser = won ? opponent : local;
    // A panel with nobody to show stays away rather than show a blank card.
    for (auto [panel, who, reward] : {std::tuple{winnerUiController.get(), winner, prize},
                                      std::tuple{looserUIController.get(), loser, 0}}) {
        if (!panel) continue;
        panel->gameObject()->SetActive(who != nullptr);
        if (who) panel->InitData(who, reward);
    }
    if (won) {
        PlayAward(winFanfare);
        const OfflineUIController* ladderHud = OfflineUIController::Of(game);
        StoreStars(Profile().StarsListMultiplayer, level, ladderHud ? ladderHud->currentStars : 0);
    }
}

void GameOverMenuManager::AddExperience() {
    PlayerDataSerializeable& profile = Profile();
    // At rank 1 a total going from 900 to 1150 passes 1000 and asks for the rank-up screen;
    // exactly 1000 does not. The rank itself is left unchanged here.
    profile.xpoints += 250;
    if (profile.Rank * 1000 < profile.xpoints) MainMenuRequests::isRankUp = true;
}

// A rush match keeps the game mode of the last menu choice, so rush is told apart first: its wins
// advance the rush ladder, never a ladder of that mode.
void GameOverMenuManager::UnlockNextLevel() {
    PlayerDataSerializeable& profile = Profile();
    const int level = MConstants::CurrentLevelNumber;
    const bool rush = MultiPlayerGame::isRushMode;
    // Both pointers stay null when no ladder fits the mode, and then nothing is unlocked.
    int32_t* lastUnlocked = nullptr;
    int32_t* selected = nullptr;
    if (rush) {
        lastUnlocked = &profile.LastUnlockedLevelRush;
        selected = &profile.currentSelectRushLevel;
    } else if (MConstants::CurrentGameMode == Mode::SINGLE_PLAYER) {
        lastUnlocked = &profile.LastUnlockedLevel;
        selected = &profile.currentSelectLevel;
    } else if (MConstants::CurrentGameMode == Mode::BOTTLE) {
        lastUnlocked = &profile.LastUnlockedLevelBottle;
        selected = &profile.currentSelectBottleLevel;
    } else if (MConstants::CurrentGameMode == Mode::MULTI_PLAYER) {
        lastUnlocked = &profile.LastUnlockedLevelMultiPlayer;
        selected = &profile.currentSelectLevelMultiPlayer;
    }
    // Only a win on the newest level opens another: with 7 as the last unlocked, winning 7 opens 8
    // and winning 5 changes nothing. The gun and rating prompts below therefore do not come up on
    // replays of older levels.
    if (!lastUnlocked || *lastUnlocked != level) return;
    *lastUnlocked += 1;
    *selected += 1;
    // Only noted here; waitForAdToShow opens the panel later.
    if (!rush && MConstants::CurrentGameMode == Mode::SINGLE_PLAYER && level == 1) showGun = true;
    // Uses the selected level after it has moved on, so reaching 3, 6 or 9 brings the question
    // until the player has answered it.
    if (!profile.isRateUSDone && *selected % 3 == 0) SetActiveIfAlive(RateUsUI, true);
}

// Shows one meter per settled match in turn, 0, 1, 2, 3 and back to 0. All are hidden first, and
// an index with no meter shows none but still moves on.
void GameOverMenuManager::SetRewardMeterData(int meterReward) {
    for (const auto& meter : rewardBoard)
        if (meter) SetActiveIfAlive(meter->parentObject, false);
    PlayerDataSerializeable& profile = Profile();
    const int shown = profile.lastRewardIndex;
    if (shown >= 0 && shown < static_cast<int>(rewardBoard.size()) && rewardBoard[shown])
        SetActiveIfAlive(rewardBoard[shown]->parentObject, true);
    profile.lastRewardIndex = (shown + 1) % 4;
    // The hidden meters get the amount too, so it does not matter which one is showing.
    for (const auto& meter : rewardBoard)
        if (meter) meter->levelReward = meterReward;
}

// Looks at the whole chain of parents, so a meter under a hidden menu does not count and the
// result may be null.
ScGoRewardHandler* GameOverMenuManager::ShownRewardMeter() const {
    for (const auto& meter : rewardBoard)
        if (meter && meter->parentObject && meter->parentObject->activeInHierarchy()) return meter.get();
    return nullptr;
}

void GameOverMenuManager::ReportLevelComplete() {
    if (!LumenAnalyticsScript::instance) return;
    LumenAnalyticsScript::instance->AddLevelEvent(
        "level_complete", static_cast<int>(MConstants::CurrentGameMode), MultiPlayerGame::isRushMode,
        MConstants::CurrentLevelNumber);
}

// Hides this screen in favour of another. The flag also stops a waitForAdToShow still to come,
// which would otherwise open the gun panel or the ad notice on top.
void GameOverMenuManager::GiveWayToResultsModal() {
    gaveWay_ = true;
    SetActiveIfAlive(GameOverMenu, false);
}

void GameOverMenuManager::waitForAdToShow() {
    if (gaveWay_) return;
    // Opened before the ad check, so the gun is shown whether or not an ad is ready.
    if (showGun) SetActiveIfAlive(gunPanel, true);
    if (!AdsManager::instance || !AdsManager::instance->isGamePlayAdReadyToShow()) return;
    SetActiveIfAlive(ViewAdvertisment, true);
    // The notice stays up for half a second before the ad. The manager is checked again because it
    // may have gone in the meantime.
    Invoke("ShowPlacementAd", 0.5f, [this] {
        SetActiveIfAlive(ViewAdvertisment, false);
        SetActiveIfAlive(GameOverMenu, true);
        if (AdsManager::instance) AdsManager::instance->ShowPlacementAd();
    });
}

// The stars come one by one, each with its chime; the won level's fanfare follows the last.
Routine GameOverMenuManager::StarRoutine(int stars, bool fanfareAfter) {
    // Three stars chime at 0, 0.5 and 1.0 seconds and the fanfare follows at 1.5; with no stars it
    // plays at once. A star without an object still chimes and takes its time.
    for (int i = 0; i < stars; ++i) {
        if (i < static_cast<int>(StarArray.size())) SetActiveIfAlive(StarArray[i], true);
        PlayAward(starChime);
        co_await Wait(0.5f);
    }
    if (fanfareAfter) PlayAward(winFanfare);
    co_await Wait(0.001f);
}

void GameOverMenuManager::PlayAward(const std::shared_ptr<const AudioClip>& clip) {
    if (awardSound && clip) awardSound->PlayOneShot(clip);
}

// Takes the amount to add, not the final total: with 100 on show, 250 makes the count run from 100
// to 350 in Update.
void GameOverMenuManager::SetCoinsText(int desiredNumber) {
    initialNumber = currentNumber = CurrentAmount;
    _desiredNumber = CurrentAmount + static_cast<float>(desiredNumber);
    requirednum = static_cast<float>(desiredNumber);
    _startAddingCoins = true;
}

void GameOverMenuManager::Update() {
    if (!_startAddingCoins) return;
    if (currentNumber != _desiredNumber) {
        if (CoinSound) CoinSound->SetEnabled(true);
        // The step is a share of the whole distance, so the count takes 1 / coinsAnimationTime
        // seconds for any amount: a value of 0.5 means two seconds.
        const float step = coinsAnimationTime * Time::deltaTime * std::fabs(_desiredNumber - initialNumber);
        const bool up = _desiredNumber > initialNumber;
        currentNumber += up ? step : -step;
        // The last step usually goes past the goal, so the number is set to it exactly.
        if (up ? currentNumber >= _desiredNumber : currentNumber <= _desiredNumber) {
            currentNumber = _desiredNumber;
            _startAddingCoins = false;
            if (up) {
                if (CoinSound) CoinSound->SetEnabled(false);
            } else if (PlayerDataController::Instance) {
                PlayerDataController::Instance->Save();
            }
        }
    } else {
        // Nothing to count, as after adding 0; the text below is still written once.
        _startAddingCoins = false;
    }
    // The count shows on the results on screen: a rush match keeps the menus' mode but shows panels.
    const std::string shown = std::to_string(static_cast<long long>(std::trunc(currentNumber)));
    if (!MultiPlayerGame::isSinglePlayer) {
        if (winnerUiController) SetTextIfAlive(winnerUiController->rewardText, shown);
    } else {
        SetTextIfAlive(RewatdText, shown);
    }
}

void GameOverMenuManager::DoubleReward() {
    if (!PlayerDataController::Instance) return;
    PlayerDataController::Instance->AddGold(reward, "double reward");
}

// A flag-routed rewarded video: its success reaches the HUD's doubleReward, which pays DoubleReward.
void GameOverMenuManager::UnlockDoubleRewardButton() {
    if (!AdsManager::instance) return;
    // The reset comes before the flag is raised; the other way round it could wipe the choice just
    // made.
    AdsManager::Resetbool();
    AdsManager::DoubleReward = true;
    AdsManager::instance->ShowRewardedAdd();
}

// Works like the single-player button but raises a flag of its own, so the two rewards can be told
// apart when the video ends.
void GameOverMenuManager::UnlockDoubleRewardMultiplayerButton() {
    if (!AdsManager::instance) return;
    AdsManager::Resetbool();
    AdsManager::DoubleRewardMultiplayer = true;
    AdsManager::instance->ShowRewardedAdd();
}

void GameOverMenuManager::SetEarenedGold(int amount) {
    SetTextIfAlive(totalAmountText, std::to_string(amount));
    SetActiveIfAlive(totalAmountLine, true);
}
void GameOverMenuManager::OnClaim() {
    SetActiveIfAlive(winButton, true);
    // Set when SeeUnlockedGun was pressed before the claim had ended; the departure put off there
    // happens now.
    if (leaveOnClaim_) LeaveToMenus(false);
}

void GameOverMenuManager::closeRateUs() {
    SetActiveIfAlive(RateUsUI, false);
}

void GameOverMenuManager::RateUSURL() {
    SetActiveIfAlive(RateUsUI, false);
    // UnlockNextLevel reads this flag, so the question does not come back after a later win.
    if (PlayerDataController::Instance) Profile().isRateUSDone = true;
    Application::OpenURL(MConstants::RATE_US);
}

void GameOverMenuManager::NeverShoRateUS() {
    SetActiveIfAlive(RateUsUI, false);
    if (PlayerDataController::Instance) Profile().isRateUSDone = true;
}

void GameOverMenuManager::ShowLoadingScreen() {
    if (GamePlayController::instance) SetActiveIfAlive(GamePlayController::instance->mLoadingScreen, true);
}

void GameOverMenuManager::Retry() {
    // An online match cannot be replayed from one side, so the call does nothing; SettleMatch
    // hides the button for the same reason.
    if (GamePlayController::IsOnlineMatch()) return;
    // Settling cleared this data, so it has to be set again before the scene loads.
    MultiPlayerGame::setAIData();
    ShowLoadingScreen();
    SceneManager::LoadSceneAsync(ReplayScene());
}

// Rush is told apart first, as for the unlock.
void GameOverMenuManager::NextLevel() {
    if (!PlayerDataController::Instance) return;
    const PlayerDataSerializeable& profile = Profile();
    // A reference to the shared number, so raising it here is what makes the reloaded scene play
    // the next level.
    int& level = MConstants::CurrentLevelNumber;
    const Mode mode = MConstants::CurrentGameMode;
    if (MultiPlayerGame::isRushMode) {
        // Moves on no further than the ladder allows. After a win on the newest level the unlock
        // has already made room; after a loss there the same level is played again.
        if (level < profile.LastUnlockedLevelRush) level += 1;
    } else if ((mode == Mode::SINGLE_PLAYER && level < profile.LastUnlockedLevel) ||
               (mode == Mode::BOTTLE && level < profile.LastUnlockedLevelBottle)) {
        level += 1;
        // Beyond the final level there is nothing to load, so the number is put back and the
        // player returns to the menus.
        if (level > MConstants::MAX_LEVELS) {
            level = MConstants::MAX_LEVELS;
            LeaveToMenus(false);
            return;
        }
    } else if (mode == Mode::MULTI_PLAYER && level < profile.LastUnlockedLevelMultiPlayer) {
        level += 1;
    }
    // Past the last level of its array the player stays on that last level.
    const int last = LevelCatalogue::Count(MatchSetup::Current());
    // A count of 0 means no levels were found for this match, and the number is then left alone.
    if (last > 0 && level > last) level = last;
    Retry();
}

void GameOverMenuManager::Continue() {
    LeaveToMenus(false);
}

void GameOverMenuManager::ContinueMulti() {
    // Rush goes straight into another match, the next level after a win or the same one after a
    // loss. Other two-shooter matches return to the menus.
    if (MultiPlayerGame::isRushMode) {
        if (MConstants::isPlayerWin)
            NextLevel();
        else
            Retry();
        return;
    }
    LeaveToMenus(true);
}

// The reward is paid first: leaving before the claim ends would lose it.
void GameOverMenuManager::SeeUnlockedGun() {
    MainMenuRequests::isGunUnlocked = true;
    SetActiveIfAlive(gunPanel, false);
    // The win button appears in OnClaim, so seeing it active means the claim is over and leaving
    // costs nothing.
    if (winButton && winButton->activeInHierarchy())
        LeaveToMenus(false);
    else
        leaveOnClaim_ = true;
}

void GameOverMenuManager::LeaveToMenus(bool toBotLadder) {
    ShowLoadingScreen();
    // The requests are set before the room or scene is left, so they are in place when the menu
    // scene starts.
    MainMenuRequests::isGoToGrage = true;
    if (toBotLadder) MainMenuRequests::isGoToGarageMulti = true;
    // Leaving the room ends in the menu scene; with no room to leave, go there directly.
    if (!NetworkClient::Instance().LeaveRoom()) SceneManager::LoadSceneAsync(SceneNames::Menu);
}

}  // namespace stel

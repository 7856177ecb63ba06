/*
 * Runs a match scene from loading to outcome, driven by room and player property updates. Awake
 * fixes the level and resets the match flags, OnEnable publishes that this client has loaded, and
 * once everybody has, the master stamps the start time. In a match with turns, SetTurnData writes
 * a turn to the room, OnRoomPropertiesUpdate passes it to SetPlayerTurn, a shot or the clock
 * closes the round, and NextPlayerTurn, on the master alone, writes the next. isRoundStarted,
 * awaitingRemoteScore_ and lastPlayerTurnId tell where in that cycle the match stands.
 */
#include "match/GamePlayController.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "match/Gun.h"
#include "match/GunHanddle.h"
#include "match/LadderScorePanel.h"
#include "match/Level.h"
#include "match/LevelsManager.h"
#include "match/MConstants.h"
#include "match/MatchHud.h"
#include "match/MultiPlayerGame.h"
#include "match/NetworkClock.h"
#include "match/PlayerController.h"
#include "match/PlayerCreator.h"
#include "match/PlayerInputController.h"
#include "match/RivalView.h"
#include "match/SC_BulletTarget.h"
#include "match/TurnTimer.h"
#include "match/VersusScorePanel.h"
#include "services/net/NetworkClient.h"
#include "util/GameNames.h"
#include "util/MainMenuRequests.h"

namespace stel {

namespace {
NetworkClient& Client() {
    return NetworkClient::Instance();
}
}  // namespace

bool GamePlayController::IsOfflineLadder() {
    return Client().OfflineMode() && MultiPlayerGame::isSinglePlayer;
}

bool GamePlayController::IsOnlineMatch() {
    return Client().InRoom() && !Client().OfflineMode();
}

bool GamePlayController::NoOneWaitsAfter(const PlayerInputController* shooter) const {
    if (IsOfflineLadder()) return true;
    if (MultiPlayerGame::isRushMode) return false;
    // The first shooter other than this one decides; with no other shooter in the list somebody is
    // taken to be waiting.
    for (const auto& other : playerControllersList)
        if (other && other.get() != shooter) return other->pController && other->pController->isAI;
    return false;
}

Level* GamePlayController::CurrentLevel() const {
    return playedLevel_.get();
}

void GamePlayController::UseControls(std::shared_ptr<MatchControls> controls) {
    // Null is ignored so that Controls() can dereference controls_ without a check. Fetch
    // Controls() again after a swap, since the replaced object may be gone.
    if (controls) controls_ = std::move(controls);
}

long GamePlayController::MatchFrame() const {
    return Time::frameCount - frameAtLoad_;
}

void GamePlayController::Awake() {
    instance = this;
    frameAtLoad_ = Time::frameCount;
    playerControllersList.clear();
    MConstants::isGameOver = false;
    // A new match has not started, whatever the last one of the run left behind.
    MConstants::isTimeStart = false;
    SetActiveIfAlive(mLoadingScreen, true);
    // Taken once and kept, so CurrentLevel gives the same level for the whole match even if the
    // level number changes meanwhile.
    playedLevel_ = levelsManager ? levelsManager->CurrentLevel() : nullptr;
    Level* level = playedLevel_.get();
    // Without a level the loading screen stays up and no panel is filled, so users of CurrentLevel
    // must expect null.
    if (!level) {
        Debug::LogError("No level " + std::to_string(MConstants::CurrentLevelNumber) + " for this match");
        return;
    }
    if (MultiPlayerGame::isSinglePlayer)
        ShowLadderLevel(level);
    else
        ShowTwoShooterLevel(level);
}

void GamePlayController::ShowLadderLevel(Level* level) {
    level->gameObject()->SetActive(true);
    if (OfflineUIController) OfflineUIController->InitData(level);
    currentLevelDistance = static_cast<float>(level->Distance);
    SetActiveIfAlive(tapTutorial, MConstants::CurrentLevelNumber == 1);
}

void GamePlayController::ShowTwoShooterLevel(Level* level) {
    level->gameObject()->SetActive(true);
    if (onlineUIController) onlineUIController->InitData(level);
    // This point is both the mark the bot's rifle aims around and the one the rival view looks
    // toward.
    if (level->aiTargetPoint) aiLookTransform = level->aiTargetPoint->transform();
    currentLevelDistance = static_cast<float>(level->Distance);
}

void GamePlayController::OnEnable() {
    NetworkCallbackBehaviour::OnEnable();
    if (loadedPublished_) return;  // the handshake runs once, when first enabled
    loadedPublished_ = true;
    SetActiveIfAlive(levelsModeUi, MultiPlayerGame::isSinglePlayer);
    SetActiveIfAlive(multiplayerModeUI, !MultiPlayerGame::isSinglePlayer);
    SetActiveIfAlive(mLoadingScreen, true);
    // Opens the loading handshake: the property update it causes is what OnPlayerPropertiesUpdate
    // waits for on the master.
    Client().SetLocalPlayerProperties({{MultiPlayerGame::PLAYER_LOADED_LEVEL, true}});
}

void GamePlayController::OnDestroy() {
    // Cleared only while it still points here, so a controller that has already taken over the
    // slot is not wiped out by the old one's destruction.
    if (instance == this) instance = nullptr;
}

void GamePlayController::OnPlayerPropertiesUpdate(const NetPlayer&, const PropertyTable& changed) {
    // Only the master writes the start time, and only when a loaded flag changed; otherwise
    // several clients could each stamp a different start, or an unrelated property could stamp it
    // anew.
    if (!Client().IsMasterClient() || !changed.count(MultiPlayerGame::PLAYER_LOADED_LEVEL)) return;
    if (!CheckAllPlayerLoadedLevel()) return;
    Client().SetRoomProperties({{MultiPlayerGame::START_TIME, NetworkClock::Now()}});
}

bool GamePlayController::CheckAllPlayerLoadedLevel() const {
    for (const NetPlayer* player : Client().PlayerList())
        if (!TryGet<bool>(player->customProperties, MultiPlayerGame::PLAYER_LOADED_LEVEL).value_or(false))
            return false;
    return true;
}

void GamePlayController::OnCountdownTimerIsExpired() {
    StartGame();
}

// Once only: the countdown's end and a rival leaving before it both start the match.
void GamePlayController::StartGame() {
    if (gameStarted_) return;
    gameStarted_ = true;
    if (playerCreator) playerCreator->CreatePlayer();
    MConstants::isGameOver = false;
    MarkStarted();
    WatchRivalWhileWaiting();  // until the first turn is handed out
    // Only the master hands out the first turn. The name given here is the one
    // OnMasterClientSwitched asks IsInvoking about, so the two must stay the same.
    if (Client().IsMasterClient()) Invoke("SetRandomTurn", 0.25f, [this] { SetRandomTurn(); });
}

void GamePlayController::MarkStarted() {
    MConstants::isGameOver = false;
    isStartedGame = false;
    MConstants::isTimeStart = true;
    SetActiveIfAlive(mLoadingScreen, false);
}

void GamePlayController::OnTap() {
    // A tap counts only in an open round on the player's own turn. Closing the round and stopping
    // the clock below makes a further tap do nothing until the round is opened again.
    if (!localPlayer || !localPlayer->isPlayerTurn || !isRoundStarted) return;
    localPlayer->OnTakeShot();
    isRoundStarted = false;
    if (turnTimer) turnTimer->isTimerRunning = false;
}

// Once the game is over a shot still in flight, or the bot's shot already due, changes nothing: it must
// not re-arm the clock and end the match a second time.
void GamePlayController::OnShotTaken(const PlayerInputController* shooter) {
    if (MConstants::isGameOver) return;
    EndCloseUps();  // the new shot's flight is what shows
    // A rush match has no turns, so its round stays open through every shot; elsewhere the shot
    // closes it, which NextPlayerTurn requires.
    isRoundStarted = MultiPlayerGame::isRushMode;
    awaitingRemoteScore_ =
        !MultiPlayerGame::isRushMode && shooter && shooter->IsRemoteHuman() && Client().IsMasterClient();
    // The master's clock runs on while a remote score is due, so a score that never comes ends the turn.
    if (turnTimer) turnTimer->isTimerRunning = MultiPlayerGame::isRushMode || awaitingRemoteScore_;
}

void GamePlayController::OnRemoteScoreKnown() {
    // A score arriving after the clock gave up on it finds the flag cleared and is ignored here;
    // otherwise it would stop the clock of the turn that followed.
    if (!awaitingRemoteScore_) return;
    awaitingRemoteScore_ = false;
    if (turnTimer) turnTimer->isTimerRunning = false;
}

void GamePlayController::SetRandomTurn() {
    // The opening turn goes to id 0 every time; nothing is drawn at random.
    SetTurnData(0);
}

// The turn goes with the wind the master's HUD drew for it, so both rivals shoot the same wind.
void GamePlayController::SetTurnData(int32_t turnId) {
    // Must come before the write below, which sends the DEAVITION and Angle now in force.
    if (onlineUIController) onlineUIController->PrepareTurnWind();
    Client().SetRoomProperties({{MultiPlayerGame::PLAYER_TURN, true},
                                {MultiPlayerGame::TURN_ID, turnId},
                                {MultiPlayerGame::TURN_WIND, MConstants::DEAVITION},
                                {MultiPlayerGame::TURN_WIND_ANGLE, MConstants::Angle}});
}

void GamePlayController::OnRoomPropertiesUpdate(const PropertyTable& changed) {
    auto turn = TryGet<bool>(changed, MultiPlayerGame::PLAYER_TURN);
    auto id = TryGet<int32_t>(changed, MultiPlayerGame::TURN_ID);
    // Both the raised flag and an id must be in the same change; the reset written below carries a
    // false flag and so stops here.
    if (!turn.value_or(false) || !id) return;
    ApplyTurnWind(changed);
    SetPlayerTurn(*id);
    // Lowers the flag and parks the id once the turn is applied, so the next hand-over is again a
    // change from false to true, even when the same shooter is named twice.
    Client().SetRoomProperties(
        {{MultiPlayerGame::PLAYER_TURN, false}, {MultiPlayerGame::TURN_ID, MultiPlayerGame::PARKED_TURN_ID}});
}

void GamePlayController::ApplyTurnWind(const PropertyTable& handOver) {
    auto strength = TryGet<float>(handOver, MultiPlayerGame::TURN_WIND);
    auto angle = TryGet<float>(handOver, MultiPlayerGame::TURN_WIND_ANGLE);
    // Strength and angle count only as a pair; with either missing, the wind in force stays.
    if (!strength || !angle) return;
    MConstants::DEAVITION = *strength;
    MConstants::Angle = *angle;
    if (onlineUIController) onlineUIController->ShowWind();
}

void GamePlayController::SetPlayerTurn(int32_t turnId) {
    // An offline ladder has a single seat, so whatever id arrives becomes 0, and the turn clock is
    // not restarted.
    if (IsOfflineLadder())
        turnId = 0;
    else if (turnTimer)
        turnTimer->ResetRound();
    // Loops over a copy, so that PlayerTurn may change the list without breaking the iteration.
    auto shooters = playerControllersList;
    for (auto& shooter : shooters)
        if (shooter) shooter->PlayerTurn(shooter->pController->myId == turnId);
    // Recorded when the turn takes effect, not when it is requested, so NextPlayerTurn passes over
    // the shooter who really held it.
    lastPlayerTurnId = turnId;
    isRoundStarted = true;
    if (localPlayer && localPlayer->isPlayerTurn) EndCloseUps();  // the player aims from the start
    WatchRivalWhileWaiting();
}

void GamePlayController::EndCloseUps() {
    const Level* level = CurrentLevel();
    if (!level || !level->LevelEnv) return;
    for (SC_BulletTarget* target : level->LevelEnv->GetComponentsInChildren<SC_BulletTarget>())
        target->EndCloseUp();
}

void GamePlayController::WatchRivalWhileWaiting() {
    if (!rivalView) return;
    const bool versus = !MultiPlayerGame::isSinglePlayer && !MultiPlayerGame::isRushMode;
    const Level* level = CurrentLevel();
    // A missing end of the firing line or the player's own turn stops the view rather than leaving
    // it alone, so a watch begun while waiting ends when the turn comes back.
    if (!versus || !level || !level->opponentSpawnPoint || !aiLookTransform ||
        (localPlayer && localPlayer->isPlayerTurn))
        return rivalView->Stop();
    rivalView->Watch(*level->opponentSpawnPoint, aiLookTransform->position());
}

void GamePlayController::NextPlayerTurn() {
    // An open round blocks the hand-over, so callers must clear isRoundStarted first, as
    // OnRoundTimeEnd does.
    if (MConstants::isGameOver || !Client().IsMasterClient() || isRoundStarted) return;
    for (auto& shooter : playerControllersList) {
        // The first shooter with another id is next: with ids 0 and 1 and the last turn held by 0,
        // the turn goes to 1. Nothing changes locally until the room property comes back.
        if (!shooter || shooter->pController->myId == lastPlayerTurnId) continue;
        SetTurnData(shooter->pController->myId);
        return;
    }
}

void GamePlayController::OnRoundTimeEnd() {
    if (MConstants::isGameOver) return;
    // The rush clock covers the whole match, so its end decides the outcome instead of passing a
    // turn.
    if (MultiPlayerGame::isRushMode) {
        OnGameOver();
        return;
    }
    // Running out matters only while somebody may still shoot or the master waits for a remote
    // score; in between, a shot is already on its way and its result is due.
    if (!isRoundStarted && !awaitingRemoteScore_) return;
    awaitingRemoteScore_ = false;
    // The local player let the turn run out: the half-made shot is cancelled and the scope closed
    // before a score of 0 is reported, as for a miss.
    if (isRoundStarted && localPlayer && localPlayer->isPlayerTurn) {
        if (Gun* gun = localPlayer->CurrentGun()) gun->CancelShooting();
        if (MatchHud::instance) SetActiveIfAlive(MatchHud::instance->scope, false);
        localPlayer->OnBulletHit(0);
    }
    isRoundStarted = false;
    NextPlayerTurn();
}

void GamePlayController::OnGameOver() {
    if (!localPlayer) return;
    const PlayerController* me = localPlayer->pController.get();
    const PlayerController* rival = OpponentPlayer ? OpponentPlayer->pController.get() : nullptr;
    // Only a strictly higher rival score is a loss, so 5 against 5 names the rival as loser. With
    // no rival, the loser is the other seat, 1 - myId.
    bool localLoses = rival && rival->Score > me->Score;
    GameOver(localLoses ? me->myId : (rival ? rival->myId : 1 - me->myId));
}

void GamePlayController::GameOver(int32_t looserId) {
    int32_t localId = localPlayer ? localPlayer->pController->myId : 0;
    // Settled before the sound is scheduled, because PlayLooseWinSound reads it two seconds later
    // to pick the clip.
    MConstants::isPlayerWin = looserId != localId;
    Client().SetRoomProperties({{MultiPlayerGame::IS_GAME_OVER, true}});
    ScheduleOutcomeSound();
    EndMatch();
}

// Unlike GameOver, this leaves isPlayerWin as it stands, so the caller must have set it
// beforehand.
void GamePlayController::GameOverOffline() {
    ScheduleOutcomeSound();
    Client().SetRoomProperties({{MultiPlayerGame::IS_GAME_OVER, true}});
    EndMatch();
}

void GamePlayController::EndMatch() {
    if (MatchHud::instance) MatchHud::instance->GameOverByWait();
    onMatchOver.Invoke();
}

void GamePlayController::GameOverBYForce() {
    int32_t localId = localPlayer ? localPlayer->pController->myId : 0;
    // Names the other seat as loser, which makes the local player the winner: local id 0 gives
    // loser 1, local id 1 gives loser 0.
    GameOver(localId == 0 ? 1 : 0);
    SetActiveIfAlive(LeftInfo, false);
}

void GamePlayController::ScheduleOutcomeSound() {
    Invoke("PlayLooseWinSound", 2.0f, [this] { PlayLooseWinSound(); });
}

void GamePlayController::PlayLooseWinSound() {
    if (!audioSource) return;
    audioSource->PlayOneShot(MConstants::isPlayerWin ? winSound : looseSound);
}

// A departure has three endings: before the start a bot takes the empty seat, during play a bot
// takes over the leaver's shooter, and if no shooter of the leaver is found the match is won by
// default after four seconds.
void GamePlayController::OnPlayerLeftRoom(const NetPlayer& player) {
    if (MConstants::isGameOver) return;
    if (MatchHud::instance) MatchHud::instance->Notify(kRivalLeft);
    if (!MConstants::isTimeStart) {
        // StartGame must come first: it creates the player, and SeatBotInEmptySeat does nothing
        // without localPlayer.
        StartGame();
        SeatBotInEmptySeat();
        return;
    }
    if (ReplaceLeaverByBot(player)) {
        MarkStarted();
        return;
    }
    SetActiveIfAlive(LeftInfo, true);
    SetActiveIfAlive(mLoadingScreen, false);
    Invoke("GameOverBYForce", 4.0f, [this] { GameOverBYForce(); });
}

bool GamePlayController::ReplaceLeaverByBot(const NetPlayer& leaver) {
    bool replaced = false;
    auto shooters = playerControllersList;  // creating a bot appends to the list
    for (auto& shooter : shooters) {
        if (!shooter || shooter->pController->isAI) continue;
        NetworkView* view = shooter->networkView();
        // The leaver's shooter is recognised by the actor number that owns its network view; bots
        // and shooters without a view are passed over.
        if (!view || view->ownerActorNr() != leaver.actorNumber) continue;
        const PlayerController& who = *shooter->pController;
        // Deactivated, not destroyed, because its controller's data is still read just below to
        // give the bot the same id, name, score and power.
        shooter->gameObject()->SetActive(false);
        if (playerCreator)
            playerCreator->CreateAIPlayer(who.myId, who.playerName, who.countryCode, who.Score, who.power,
                                          who.awatarPlayerId, shooter->characterId, who.MaxHeath);
        // Play resumes with a fresh turn for id 0, whoever held the turn when the rival left.
        SetTurnData(0);
        replaced = true;
    }
    return replaced;
}

// A rival who left before the start leaves its seat to a bot: still a two-shooter match.
void GamePlayController::SeatBotInEmptySeat() {
    // Offline the bot was seated with the player.
    if (!playerCreator || !localPlayer || MultiPlayerGame::isSinglePlayer || Client().OfflineMode()) return;
    // The seats are 0 and 1, so 1 - myId is the free one.
    playerCreator->CreateAIPlayer(1 - localPlayer->pController->myId);
}

// The new master takes the master's duties: a turn left open by the old master is handed out again.
void GamePlayController::OnMasterClientSwitched(const NetPlayer&) {
    if (!Client().IsMasterClient() || !MConstants::isTimeStart || MConstants::isGameOver) return;
    // An open round is left to its shooter, and a pending first hand-over is left to its timer;
    // stepping in would give out a second turn.
    if (!isRoundStarted && !IsInvoking("SetRandomTurn")) NextPlayerTurn();
}

void GamePlayController::OnLeftRoom() {
    // Only disconnects; the return to the menu follows in OnDisconnected.
    Client().Disconnect();
}

// A match the server dropped ends without a result: the profile keeps what it had, and the menu says why.
void GamePlayController::OnDisconnected(DisconnectCause cause) {
    // A disconnect this client asked for, or one after the game is over, skips the notice and goes
    // straight to the menu.
    if (!MConstants::isGameOver && cause != DisconnectCause::DisconnectByClientLogic) {
        Debug::LogWarning("The connection to the room server was lost during the match");
        // Kept for the menu as well, so the reason is still known there when no HUD exists to show
        // it.
        MainMenuRequests::notice = kConnectionLost;
        // The player reads why over the match before the menu comes back.
        if (MatchHud::instance) {
            MatchHud::instance->Notify(kConnectionLost);
            Invoke("Leave", kLostConnectionLeaveDelay, [this] { Leave(); });
            return;
        }
    }
    Leave();
}

void GamePlayController::Leave() {
    SceneManager::LoadScene(SceneNames::Menu);
}

}  // namespace stel

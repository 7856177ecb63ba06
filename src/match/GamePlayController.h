#pragma once
// The session controller of the match scene: picks and shows the level, runs the loading handshake,
// creates the shooters, hands out turns through the room, notices time-outs and decides the outcome.
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Event.h"
#include "match/LiveControls.h"
#include "services/net/NetworkCallbackBehaviour.h"

namespace stel {

class AudioClip;
class AudioSource;
struct Sprite;
class LadderScorePanel;
class Level;
class LevelsManager;
class PlayerCreator;
class PlayerInputController;
class RivalView;
class TurnTimer;
class VersusScorePanel;

class GamePlayController : public NetworkCallbackBehaviour {
public:
    static inline Ref<GamePlayController> instance;
    static constexpr const char* kConnectionLost = "Connection lost";
    static constexpr const char* kRivalLeft = "Your rival left";
    static constexpr float kLostConnectionLeaveDelay = 3.0f;  // the toast's time on screen

    Ref<GameObject> mLoadingScreen;
    Ref<GameObject> LeftInfo;
    Ref<PlayerCreator> playerCreator;
    Ref<PlayerInputController> localPlayer;
    Ref<PlayerInputController> OpponentPlayer;
    std::vector<Ref<PlayerInputController>> playerControllersList;
    int32_t lastPlayerTurnId = 0;
    bool isRoundStarted = false;
    bool isStartedGame = false;
    std::shared_ptr<const AudioClip> winSound;
    std::shared_ptr<const AudioClip> looseSound;
    Ref<AudioSource> audioSource;
    Ref<TurnTimer> turnTimer;
    std::vector<std::shared_ptr<Sprite>> emojisList;
    std::vector<std::string> msgTextList;
    Ref<Transform> aiLookTransform;
    Ref<GameObject> levelsModeUi;
    Ref<GameObject> multiplayerModeUI;
    Ref<LadderScorePanel> OfflineUIController;
    Ref<VersusScorePanel> onlineUIController;
    Ref<LevelsManager> levelsManager;
    int32_t currentRound = 1;
    float currentLevelDistance = 0.0f;
    Ref<GameObject> rivalTurnMessgae;
    // What the local player watches in a versus match while the rival holds the turn.
    Ref<RivalView> rivalView;
    Ref<GameObject> tapTutorial;
    Ref<GameObject> shootTutorial;
    // A shooter's shot was counted: its score, 0 for a miss or a turn that ran out.
    Event<const PlayerInputController&, int32_t> onShotCounted;
    // The outcome is decided; the game-over screen opens a few seconds later.
    Event<> onMatchOver;

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    void OnCountdownTimerIsExpired();
    void StartGame();
    void OnTap();
    // A shot was released; shooter is null for a bot's own timed shot.
    void OnShotTaken(const PlayerInputController* shooter = nullptr);
    // The score of a rival client's shot has arrived: the master stops waiting for it.
    void OnRemoteScoreKnown();
    void SetTurnData(int32_t turnId);
    void SetRandomTurn();
    void SetPlayerTurn(int32_t turnId);
    void NextPlayerTurn();
    void OnRoundTimeEnd();
    void OnGameOver();
    void GameOver(int32_t looserId);
    void GameOverOffline();
    void GameOverBYForce();
    void PlayLooseWinSound();
    bool CheckAllPlayerLoadedLevel() const;
    void Leave();
    void PlayAudianceReactionClip(int) {}
    void OnApplicationPause(bool) override {}

    void OnRoomPropertiesUpdate(const PropertyTable& changed) override;
    void OnPlayerPropertiesUpdate(const NetPlayer& player, const PropertyTable& changed) override;
    void OnPlayerLeftRoom(const NetPlayer& player) override;
    void OnMasterClientSwitched(const NetPlayer& newMasterClient) override;
    void OnLeftRoom() override;
    void OnDisconnected(DisconnectCause cause) override;

    // The level of this match, chosen by the match flags when the scene was created; null when the
    // flags name no level.
    Level* CurrentLevel() const;
    // A ladder match (single-player or bottle) in offline mode: the local shooter shoots without turns.
    static bool IsOfflineLadder();
    // Played in a room of the room server, against a human or the bot that took the empty seat: the
    // room is left at the end, never played again.
    static bool IsOnlineMatch();
    // Nobody on this device waits for a turn after this shooter's shot: a ladder, or a versus turn that
    // passes to the bot.
    bool NoOneWaitsAfter(const PlayerInputController* shooter) const;

    // Where the match reads its player's controls: the live input unless a replay plays them back.
    MatchControls& Controls() { return *controls_; }
    const std::shared_ptr<MatchControls>& SharedControls() const { return controls_; }
    void UseControls(std::shared_ptr<MatchControls> controls);
    // Frames run since the match scene came up: the match's own count, the same whenever it is played.
    long MatchFrame() const;

private:
    void ShowLadderLevel(Level* level);
    void ShowTwoShooterLevel(Level* level);
    // The wind a turn hand-over carries becomes the wind in force, shown on the HUD.
    void ApplyTurnWind(const PropertyTable& handOver);
    // In a versus match the player who does not hold the turn watches the rival's firing line.
    void WatchRivalWhileWaiting();
    // The last shot's close-up of its target gives way to a turn the player aims in, or to a new shot.
    void EndCloseUps();
    void MarkStarted();
    void ScheduleOutcomeSound();
    // The HUD marks the match over and opens the game-over screen later; those who listen learn of it.
    void EndMatch();
    bool ReplaceLeaverByBot(const NetPlayer& leaver);
    void SeatBotInEmptySeat();

    bool loadedPublished_ = false;
    // The master client waits for a remote shooter's score, or for the turn clock, before it hands on.
    bool awaitingRemoteScore_ = false;
    bool gameStarted_ = false;
    Ref<Level> playedLevel_;
    std::shared_ptr<MatchControls> controls_ = std::make_shared<LiveControls>();
    long frameAtLoad_ = 0;
};

}  // namespace stel

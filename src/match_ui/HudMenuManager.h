#pragma once
// The hub of the match HUD: wind display, round banner, pause and cancel buttons, quick chat, and the
// hand-over to the game-over screen.
#include <memory>
#include <optional>

#include "match/MatchHud.h"

namespace stel {

class Text;
class AudioClip;
class AudioSource;
class GameOverMenuManager;
class OnlineMatchResults;

// The match's instance, sensitivity, scope and gamepaused come from MatchHud.
class HudMenuManager : public MatchHud {
public:
    // The current match scene's HUD when it is this one, else null.
    static HudMenuManager* Current();

    Ref<GameObject> gameOverMenu;
    Ref<GameObject> PauseMenu;
    Ref<GameObject> CameraTutorial;
    Ref<GameObject> WindArrow;
    Ref<Text> windTextValue;
    Ref<GameObject> WindUIObject;  // its parent is the wind panel
    Ref<GameObject> cancelBtn;
    Ref<GameObject> roundInfoObject;
    Ref<GameObject> gunUpgradeMessage;
    Ref<GameObject> IsRushTime;
    Ref<Text> roundStartingText;
    Ref<Text> roundinfoText;
    // Whose turn it is, shown for as long as the turn lasts.
    Ref<Text> turnOwnerText;
    std::shared_ptr<const AudioClip> goAudioClip;
    Ref<AudioSource> audioSource;  // plays goAudioClip
    Ref<GameOverMenuManager> GameOverManager;
    // The results modal an online match opens over the game-over screen.
    Ref<OnlineMatchResults> onlineResults;
    // A replay is watched: the match is reported nowhere and its game-over screen, which pays and saves,
    // never opens.
    bool watchOnly = false;

    void Awake() override;
    void OnEnable() override;
    void Start() override;

    void SetWindEffectValues(float maxWindValue, bool isChangeValue);
    // The wind roll: a strength from maxWindValue to three times it and a whole direction in degrees,
    // into MConstants; none for a level without wind.
    static void DrawWind(float maxWindValue);
    void ShowRoundStartingInfo(bool isPlayerTurn) override;
    // Marks the match over now and opens the game-over screen 3 s later.
    void GameOverByWait() override;
    void ShowCancelButton(bool visible) override;
    void ShowGunUpgradeMessage() override;
    void MarkStrike(Vector3 worldPoint) override;
    // Shows a shot's score pop-up afresh, rising from the last strike as the view on screen shows it
    // (from its own place when no strike is known or no HUD is there).
    static void ShowScorePopup(const Ref<GameObject>& popup);
    void Notify(const std::string& message) override;
    void GameOver();
    void GameComplete();
    void PauseGame();
    void CancelShot();
    void SendPrivateMessage(int MsgId);
    void SendPrivateTextMessage(int MsgId);
    void doubleReward();
    void doubleMultiplayer();

    // Kept for the scene's buttons; they have nothing to do in this game.
    void refreshContent() {}
    void ShowResetMessage(bool) {}
    void LapComplete() {}
    void LapCompleteRemove() {}
    void setLaps(int, int) {}
    void setPos(int, int) {}

private:
    void SendQuickChat(int msgId, bool isTextMsg);

    std::optional<Vector3> strike_;  // cleared once a score has risen from it
};

}  // namespace stel

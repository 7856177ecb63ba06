#pragma once
// The hub of the match HUD: wind display, round banner, pause and cancel buttons, quick chat, and the
// hand-over to the game-over screen.
#include <memory>

#include "engine/core/MonoBehaviour.h"

namespace stel {

class Text;
class AudioClip;
class AudioSource;
class GameOverMenuManager;

class HudMenuManager : public MonoBehaviour {
public:
    // The HUD of the current match scene; each match scene replaces it.
    static inline Ref<HudMenuManager> instance;
    // Aiming sensitivity shared with the shooter input and the pause panel's slider.
    static inline float sensitivity = 0.3f;

    Ref<GameObject> gameOverMenu;
    Ref<GameObject> PauseMenu;
    Ref<GameObject> CameraTutorial;
    Ref<GameObject> scope;
    Ref<GameObject> WindArrow;
    Ref<Text> windTextValue;
    Ref<GameObject> WindUIObject;  // its parent is the wind panel
    Ref<GameObject> cancelBtn;
    Ref<GameObject> roundInfoObject;
    Ref<GameObject> gunUpgradeMessage;
    Ref<GameObject> IsRushTime;
    Ref<Text> roundStartingText;
    Ref<Text> roundinfoText;
    std::shared_ptr<const AudioClip> goAudioClip;
    Ref<AudioSource> audioSource;  // plays goAudioClip
    // The turn timer stops counting while this is set.
    bool gamepaused = false;
    Ref<GameOverMenuManager> GameOverManager;

    void Awake() override;
    void OnEnable() override;
    void Start() override;

    void SetWindEffectValues(float maxWindValue, bool isChangeValue);
    void ShowRoundStartingInfo(bool isPlayerTurn);
    // Marks the match over now and opens the game-over screen 3 s later.
    void GameOverByWait();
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
};

}  // namespace stel

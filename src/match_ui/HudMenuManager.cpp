#include "match_ui/HudMenuManager.h"

#include "ads/AdsManager.h"
#include "analytics/LumenAnalyticsScript.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/ui/Text.h"
#include "match/GamePlayController.h"
#include "match/Gun.h"
#include "match/GunHanddle.h"
#include "match/MConstants.h"
#include "match/MultiPlayerGame.h"
#include "match/PlayerInputController.h"
#include "match_ui/DecimalText.h"
#include "match_ui/GameOverMenuManager.h"
#include "match_ui/GameOverUIController.h"
#include "match_ui/OnlineUIController.h"

namespace stel {

HudMenuManager* HudMenuManager::Current() {
    return dynamic_cast<HudMenuManager*>(instance.get());
}

void HudMenuManager::Awake() {
    MatchHud::Awake();
    if (MultiPlayerGame::isRushMode) SetActiveIfAlive(IsRushTime, true);
}

void HudMenuManager::OnEnable() {
    if (AdsManager::instance) {
        AdsManager::instance->setPosition(true);
        AdsManager::instance->RequestBanner();
    }
    MConstants::isGamePlay = true;
}

void HudMenuManager::Start() {
    if (!LumenAnalyticsScript::instance) return;
    LumenAnalyticsScript::instance->AddLevelEvent(
        "level_start", static_cast<int>(MConstants::CurrentGameMode), MultiPlayerGame::isRushMode,
        MConstants::CurrentLevelNumber);
}

void HudMenuManager::SetWindEffectValues(float maxWindValue, bool isChangeValue) {
    if (maxWindValue == 0.0f) {
        MConstants::DEAVITION = 0.0f;
        return;
    }
    GameObject* panel = WindUIObject && WindUIObject->transform()->parent()
                            ? WindUIObject->transform()->parent()->gameObject()
                            : nullptr;
    if (panel) panel->SetActive(false);
    if (isChangeValue) {
        MConstants::DEAVITION = Random::Range(maxWindValue, 3.0f * maxWindValue);
        MConstants::Angle = static_cast<float>(Random::Range(0, 360));
    }
    if (WindArrow) WindArrow->transform()->SetLocalEulerAngles({0.0f, 0.0f, MConstants::Angle});
    if (windTextValue) windTextValue->text = DecimalText::UpToTwoDecimals(MConstants::DEAVITION);
    if (panel) panel->SetActive(true);
}

void HudMenuManager::ShowRoundStartingInfo(bool isPlayerTurn) {
    if (roundStartingText) roundStartingText->text = isPlayerTurn ? "Your Turn" : "Rival`s Turn";
    if (isPlayerTurn && audioSource && goAudioClip) audioSource->PlayOneShot(goAudioClip);
    const OnlineUIController* turns = OnlineUIController::Of(GamePlayController::instance.get());
    const int round = turns ? turns->currentRound : 1;
    const std::string r = std::to_string(round);
    if (roundinfoText) roundinfoText->text = "Round " + r + " (" + r + "/" + std::to_string(5) + ")";
    SetActiveIfAlive(roundInfoObject, true);
}

void HudMenuManager::GameOverByWait() {
    MConstants::isGameOver = true;
    Invoke("GameOver", 3.0f, [this] { GameOver(); });
}

void HudMenuManager::ShowCancelButton(bool visible) {
    SetActiveIfAlive(cancelBtn, visible);
}

void HudMenuManager::ShowGunUpgradeMessage() {
    SetActiveIfAlive(gunUpgradeMessage, true);
}

void HudMenuManager::GameOver() {
    if (GamePlayController::instance) {
        SetActiveIfAlive(GamePlayController::instance->levelsModeUi, false);
        SetActiveIfAlive(GamePlayController::instance->multiplayerModeUI, false);
    }
    SetActiveIfAlive(gameOverMenu, true);
}

void HudMenuManager::GameComplete() {
    MConstants::isPlayerWin = true;
    GameOver();
}

void HudMenuManager::PauseGame() {
    SetActiveIfAlive(PauseMenu, true);
}

void HudMenuManager::CancelShot() {
    GamePlayController* game = GamePlayController::instance.get();
    if (game && game->localPlayer && game->localPlayer->gunHanddle &&
        game->localPlayer->gunHanddle->CurrentGun)
        game->localPlayer->gunHanddle->CurrentGun->CancelShooting();
    SetActiveIfAlive(cancelBtn, false);
}

void HudMenuManager::SendPrivateMessage(int MsgId) {
    SendQuickChat(MsgId, false);
}
void HudMenuManager::SendPrivateTextMessage(int MsgId) {
    SendQuickChat(MsgId, true);
}

void HudMenuManager::SendQuickChat(int msgId, bool isTextMsg) {
    GamePlayController* game = GamePlayController::instance.get();
    if (game && game->localPlayer) game->localPlayer->SendPrivateMessage(msgId, isTextMsg);
}

void HudMenuManager::doubleReward() {
    if (GameOverManager) GameOverManager->DoubleReward();
}

void HudMenuManager::doubleMultiplayer() {
    if (GameOverManager && GameOverManager->winnerUiController)
        GameOverManager->winnerUiController->DoubleReward();
}

}  // namespace stel

/*
 * Keeps the heads-up display in step with a running match and carries its end over to the results
 * screens. Wind values live in MConstants, where DrawWind writes them and SetWindEffectValues
 * reads them back for the arrow and the text. A strike marked during a shot is held until the next
 * score pop-up uses it up. The end of a match comes through GameOverByWait or GameComplete, and
 * both lead to GameOver, which opens the game-over menu and, online, the results modal after it.
 */
#include "match_ui/HudMenuManager.h"

#include "ads/AdsManager.h"
#include "analytics/LumenAnalyticsScript.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frontend/RiseAndFade.h"
#include "match/GamePlayController.h"
#include "match/MatchControls.h"
#include "match/MConstants.h"
#include "match/MultiPlayerGame.h"
#include "match/PlayerController.h"
#include "match/PlayerInputController.h"
#include "match_ui/DecimalText.h"
#include "match_ui/GameOverMenuManager.h"
#include "match_ui/GameOverUIController.h"
#include "match_ui/InGameNotificationManager.h"
#include "match_ui/OnlineMatchResults.h"
#include "match_ui/OnlineUIController.h"
#include "match_ui/SenstivityController.h"
#include "profile/PlayerDataController.h"
#include "profile/SoundSetting.h"

namespace stel {

namespace {
// Where a centre-anchored pop-up sits with its foot on a world point seen by the camera drawn on top;
// none when that point is behind the camera.
std::optional<Vector2> AnchoredOver(Vector3 world, const RectTransform& popup) {
    // Viewport coordinates run from 0 to 1, so subtracting 0.5 and scaling by the canvas size
    // gives an offset from the centre; half the pop-up's height lifts its foot onto the point. The
    // clamp keeps the whole pop-up on the canvas. On an 800 by 600 canvas, a 100 by 40 pop-up over
    // view (0.95, 0.5) comes to (360, 20), and x is then held to 350.
    const Camera* camera = Camera::onTop();
    const Canvas* canvas = Canvas::RootOf(popup.gameObject());
    if (!camera || !canvas) return std::nullopt;
    const Vector3 view = camera->WorldToViewportPoint(world);
    if (view.z <= 0.0f) return std::nullopt;
    const Vector2 size = canvas->size(), half = popup.sizeDelta * 0.5f;
    const Vector2 at{(view.x - 0.5f) * size.x, (view.y - 0.5f) * size.y + half.y};
    return Vector2{Mathf::Clamp(at.x, half.x - size.x * 0.5f, size.x * 0.5f - half.x),
                   Mathf::Clamp(at.y, half.y - size.y * 0.5f, size.y * 0.5f - half.y)};
}
}  // namespace

// A null instance passes through the cast as null, so one null check covers both no HUD and a HUD
// of another kind.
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
    // The profile's sound and aiming settings hold in a match however it was reached.
    if (PlayerDataController::Instance)
        SoundSetting::Apply(PlayerDataController::Instance->playerData.isSoundOn);
    // With no stored value the inherited sensitivity stays as it was.
    if (auto stored = SenstivityController::ProfileSensitivity()) sensitivity = *stored;
}

void HudMenuManager::Start() {
    // watchOnly has to be set before Start runs, or a replay would be reported as a level start.
    if (watchOnly || !LumenAnalyticsScript::instance) return;
    LumenAnalyticsScript::instance->AddLevelEvent(
        "level_start", static_cast<int>(MConstants::CurrentGameMode), MultiPlayerGame::isRushMode,
        MConstants::CurrentLevelNumber);
}

void HudMenuManager::MarkStrike(Vector3 worldPoint) {
    strike_ = worldPoint;
}

void HudMenuManager::ShowScorePopup(const Ref<GameObject>& popup) {
    if (!popup) return;
    auto* rise = popup->GetComponent<RiseAndFade>();
    auto* rect = popup->GetComponent<RectTransform>();
    // The strike is cleared even when it could not be placed, for instance behind the camera, so a
    // later score never rises from an old hit.
    if (HudMenuManager* hud = Current(); hud && hud->strike_) {
        if (rise && rect)
            if (auto at = AnchoredOver(*hud->strike_, *rect)) rise->StartFrom(*at);
        hud->strike_.reset();
    }
    popup->SetActive(false);  // a score that comes while the last one still rises starts over
    popup->SetActive(true);
}

// With isChangeValue false nothing is rolled: the display is redrawn from the strength and angle
// already in MConstants.
void HudMenuManager::SetWindEffectValues(float maxWindValue, bool isChangeValue) {
    // A calm shows no arrow: there is no direction to point at.
    SetActiveIfAlive(WindArrow, maxWindValue != 0.0f);
    if (maxWindValue == 0.0f) {
        MConstants::DEAVITION = 0.0f;
        return;
    }
    // The panel is switched off while its contents change and ends up active, even if it was
    // hidden before the call.
    GameObject* panel = WindUIObject && WindUIObject->transform()->parent()
                            ? WindUIObject->transform()->parent()->gameObject()
                            : nullptr;
    if (panel) panel->SetActive(false);
    if (isChangeValue) DrawWind(maxWindValue);
    if (WindArrow) WindArrow->transform()->SetLocalEulerAngles({0.0f, 0.0f, MConstants::Angle});
    if (windTextValue) windTextValue->text = DecimalText::UpToTwoDecimals(MConstants::DEAVITION);
    if (panel) panel->SetActive(true);
}

void HudMenuManager::DrawWind(float maxWindValue) {
    if (maxWindValue == 0.0f) {
        MConstants::DEAVITION = 0.0f;
        return;
    }
    // The argument is the lower bound of the strength, not its ceiling: 2 gives a value between 2
    // and 6.
    MConstants::DEAVITION = Random::Range(maxWindValue, 3.0f * maxWindValue);
    MConstants::Angle = static_cast<float>(Random::Range(0, 360));
}

void HudMenuManager::ShowRoundStartingInfo(bool isPlayerTurn) {
    const char* turn = isPlayerTurn ? "Your Turn" : "Rival`s Turn";
    SetTextIfAlive(roundStartingText, turn);
    SetTextIfAlive(turnOwnerText, turn);
    if (isPlayerTurn && audioSource && goAudioClip) audioSource->PlayOneShot(goAudioClip);
    const OnlineUIController* turns = OnlineUIController::Of(GamePlayController::instance.get());
    // Without an online turn controller the banner stays at round 1; in round 3 it reads "Round 3
    // (3/5)".
    const int round = turns ? turns->currentRound : 1;
    const std::string r = std::to_string(round);
    if (roundinfoText) roundinfoText->text = "Round " + r + " (" + r + "/" + std::to_string(5) + ")";
    SetActiveIfAlive(roundInfoObject, true);
}

// The flag goes up before the delay, so HudBackButton already ignores the back key during those 3
// seconds. In a replay the flag is still set, but no game-over screen is scheduled.
void HudMenuManager::GameOverByWait() {
    MConstants::isGameOver = true;
    if (!watchOnly) Invoke("GameOver", 3.0f, [this] { GameOver(); });
}

// HudBackButton takes this button being active as the sign of a raised scope, so its visibility
// also decides what the back key does.
void HudMenuManager::ShowCancelButton(bool visible) {
    SetActiveIfAlive(cancelBtn, visible && !watchOnly);
}

void HudMenuManager::ShowGunUpgradeMessage() {
    SetActiveIfAlive(gunUpgradeMessage, true);
}

void HudMenuManager::Notify(const std::string& message) {
    if (InGameNotificationManager* toasts = InGameNotificationManager::s_Instance()) toasts->Notify(message);
}

void HudMenuManager::GameOver() {
    GamePlayController* game = GamePlayController::instance.get();
    if (game) {
        SetActiveIfAlive(game->levelsModeUi, false);
        SetActiveIfAlive(game->multiplayerModeUI, false);
    }
    // The menu is activated before the modal is shown because the game-over screen settles the
    // match on its first showing, and the modal relies on that.
    SetActiveIfAlive(gameOverMenu, true);
    // Online the results modal takes its place, over the match it has settled; the two share the match's
    // one payout.
    if (!onlineResults || !game || !game->localPlayer || !GamePlayController::IsOnlineMatch()) return;
    if (GameOverManager) GameOverManager->GiveWayToResultsModal();
    // The rival may already be gone; the modal is then given null in its place.
    const PlayerInputController* rival = game->OpponentPlayer.get();
    onlineResults->Show({game->localPlayer->pController.get(), rival ? rival->pController.get() : nullptr});
}

void HudMenuManager::GameComplete() {
    // Set before GameOver, since the result panels read it as they are enabled to decide whether
    // to offer the doubled reward.
    MConstants::isPlayerWin = true;
    GameOver();
}

// An aim in progress is lowered: the match stands still behind the panel.
void HudMenuManager::PauseGame() {
    CancelShot();
    SetActiveIfAlive(PauseMenu, true);
}

// Shared by the pause panel and the back key; the button is hidden even when there is no match
// controller to lower the aim.
void HudMenuManager::CancelShot() {
    GamePlayController* game = GamePlayController::instance.get();
    if (game) game->Controls().GiveUpAim();
    SetActiveIfAlive(cancelBtn, false);
}

void HudMenuManager::SendPrivateMessage(int MsgId) {
    SendQuickChat(MsgId, false);
}
void HudMenuManager::SendPrivateTextMessage(int MsgId) {
    SendQuickChat(MsgId, true);
}

// Without a local player the message is dropped.
void HudMenuManager::SendQuickChat(int msgId, bool isTextMsg) {
    GamePlayController* game = GamePlayController::instance.get();
    if (game && game->localPlayer) game->localPlayer->SendPrivateMessage(msgId, isTextMsg);
}

void HudMenuManager::doubleReward() {
    if (GameOverManager) GameOverManager->DoubleReward();
}

// The panel itself refuses a second payout or one for a player who is not local, so repeated calls
// add no more gold.
void HudMenuManager::doubleMultiplayer() {
    if (GameOverManager && GameOverManager->winnerUiController)
        GameOverManager->winnerUiController->DoubleReward();
}

}  // namespace stel

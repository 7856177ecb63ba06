/*
 * Ties the HUD's pause flag to this panel being enabled, and carries out the ways off it. Resume
 * only hides the panel, while Retry and Continue raise the loading screen before a scene change
 * begins.
 */
#include "match_ui/PauseMenuManager.h"

#include "ads/AdsManager.h"
#include "engine/core/SceneManager.h"
#include "match/GamePlayController.h"
#include "match/MConstants.h"
#include "match_ui/HudMenuManager.h"
#include "match_ui/ReplayScene.h"
#include "services/net/NetworkClient.h"
#include "util/GameNames.h"
#include "util/MainMenuRequests.h"

namespace stel {

namespace {
void SetPaused(bool paused) {
    if (HudMenuManager::instance) HudMenuManager::instance->gamepaused = paused;
}
void ShowLoadingScreen() {
    if (GamePlayController::instance && GamePlayController::instance->mLoadingScreen)
        GamePlayController::instance->mLoadingScreen->SetActive(true);
}
}  // namespace

void PauseMenuManager::OnEnable() {
    SetPaused(true);
    SetActiveIfAlive(retryButton, !GamePlayController::IsOnlineMatch());
}
void PauseMenuManager::OnDisable() {
    SetPaused(false);
}

void PauseMenuManager::Resume() {
    // Deactivating the object brings on OnDisable, which clears the pause flag, so no separate
    // unpausing is needed here.
    gameObject()->SetActive(false);
}

void PauseMenuManager::Retry() {
    // Holds even if the call does not come from the button that OnEnable hides.
    if (GamePlayController::IsOnlineMatch()) return;
    ShowLoadingScreen();
    SceneManager::LoadSceneAsync(ReplayScene());
}

// Leaving shows an interstitial when one is ready, and asks mode selection for another one.
void PauseMenuManager::Continue() {
    if (AdsManager::instance && AdsManager::instance->isGamePlayAdReadyToShow())
        AdsManager::instance->ShowPlacementAd();
    MConstants::isToShowAd = true;
    ShowLoadingScreen();
    MainMenuRequests::isGoToGrage = true;
    // The menu is loaded here only when LeaveRoom returns false; on true this method starts no
    // scene load itself.
    if (!NetworkClient::Instance().LeaveRoom()) SceneManager::LoadSceneAsync(SceneNames::Menu);
}

}  // namespace stel

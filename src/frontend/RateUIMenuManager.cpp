/*
 * Switches between two panels, starting again at UI1 on each enable. Rating and declining both
 * close the prompt and set the same isRateUSDone flag.
 */
#include "frontend/RateUIMenuManager.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"
#include "engine/platform/Settings.h"
#include "profile/PlayerDataController.h"

namespace stel {

namespace {
// The flag goes to disk with the next save of the profile.
void MarkRated() {
    if (PlayerDataController::Instance) PlayerDataController::Instance->playerData.isRateUSDone = true;
}
}  // namespace

void RateUIMenuManager::OnEnable() {
    SetActiveIfAlive(UI1, true);
    SetActiveIfAlive(UI2, false);
}

void RateUIMenuManager::enjoyingGame() {
    SetActiveIfAlive(UI1, false);
    SetActiveIfAlive(UI2, true);
}

void RateUIMenuManager::RateUSURL() {
    closeRateUs();
    Application::OpenURL(Settings::GetString("storeLink"));
    MarkRated();
}

void RateUIMenuManager::NeverShoRateUS() {
    closeRateUs();
    MarkRated();
}

// Hides the whole prompt but leaves the flag alone, so closing it this way does not count as an
// answer.
void RateUIMenuManager::closeRateUs() {
    gameObject()->SetActive(false);
}

}  // namespace stel

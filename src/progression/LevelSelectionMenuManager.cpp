/*
 * Runs one level grid for two ladders, with Frontier and Selection picking the bottle or the rifle
 * fields of the profile by the current game mode. The mode must therefore be set before the grid
 * is enabled, as OnEnable reads the selection and refreshes the buttons from it. A click either
 * starts a level or asks for a video, whose success moves the frontier.
 */
#include "progression/LevelSelectionMenuManager.h"

#include "ads/AdsManager.h"
#include "frontend/MainMenuManager.h"
#include "match/MConstants.h"
#include "profile/PlayerDataController.h"
#include "progression/LevelUIController.h"

namespace stel {

namespace {
bool IsBottle() {
    return MConstants::CurrentGameMode == MConstants::GAME_MODES::BOTTLE;
}
}  // namespace

void LevelSelectionMenuManager::Awake() {
    Instance = this;
}

void LevelSelectionMenuManager::OnDestroy() {
    // The check keeps an older menu, destroyed late, from clearing the registration of a newer
    // one.
    if (Instance.get() == this) Instance = nullptr;
}

void LevelSelectionMenuManager::OnEnable() {
    playerData = PlayerDataController::Instance ? &PlayerDataController::Instance->playerData : nullptr;
    if (playerData) MConstants::CurrentLevelNumber = Selection();
    // The buttons show the ladder of the mode chosen just now.
    for (const Ref<LevelUIController>& button : levelsList)
        if (button) button->RefreshState();
}

// Returns a reference into the profile, so callers can write through it; playerData must be
// non-null.
int32_t& LevelSelectionMenuManager::Frontier() {
    return IsBottle() ? playerData->LastUnlockedLevelBottle : playerData->LastUnlockedLevel;
}

int32_t& LevelSelectionMenuManager::Selection() {
    return IsBottle() ? playerData->currentSelectBottleLevel : playerData->currentSelectLevel;
}

void LevelSelectionMenuManager::onLevelClick(LevelUIController* button) {
    if (!button || !playerData) return;
    // With the frontier at 7, levels 1 to 7 start, level 8 leads to the video and level 9 does
    // nothing.
    if (button->levelID <= Frontier()) {
        Selection() = button->levelID;
        MConstants::CurrentLevelNumber = button->levelID;
        if (menuManger) menuManger->SelectMode(2);
    } else if (button->levelID == Frontier() + 1) {
        UnlockLevelButtonClik();
    }
}

// A flag-routed video: its success comes back as UnlockLevel.
void LevelSelectionMenuManager::UnlockLevelButtonClik() {
    if (!AdsManager::instance) {
        if (menuManger) menuManger->showSubMenu(SubMenuNames::NO_VIDEO_POPUP);
        return;
    }
    AdsManager::Resetbool();
    AdsManager::isUnLockLevel = true;
    AdsManager::instance->ShowRewardedAdd();
}

void LevelSelectionMenuManager::UnlockLevel() {
    if (!playerData) return;
    Frontier() += 1;
    Selection() += 1;
    MConstants::CurrentLevelNumber = Selection();
    PlayerDataController::Instance->Save();
    for (const Ref<LevelUIController>& button : levelsList)
        if (button) button->RefreshState();
}

}  // namespace stel

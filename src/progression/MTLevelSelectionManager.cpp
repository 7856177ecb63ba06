/*
 * Turns a click on a versus card into a match, either for a fee or through a rewarded video. Both
 * paths store the chosen level in the profile and in MConstants, and set MatchFee before
 * SelectMode moves the menu on. No gold is deducted here.
 */
#include "progression/MTLevelSelectionManager.h"

#include "ads/AdsManager.h"
#include "frontend/MainMenuManager.h"
#include "match/MConstants.h"
#include "profile/PlayerDataController.h"
#include "progression/MTLevelUIController.h"

namespace stel {

void MTLevelSelectionManager::Awake() {
    Instance = this;
}

void MTLevelSelectionManager::OnDestroy() {
    if (Instance.get() == this) Instance = nullptr;
}

void MTLevelSelectionManager::OnEnable() {
    playerData = PlayerDataController::Instance ? &PlayerDataController::Instance->playerData : nullptr;
    if (playerData) MConstants::CurrentLevelNumber = playerData->currentSelectLevelMultiPlayer;
}

void MTLevelSelectionManager::onLevelClick(MTLevelUIController* card) {
    if (!card || !playerData || card->levelID > playerData->LastUnlockedLevelMultiPlayer) return;
    const int32_t fee = MConstants::GetMTEntryFee(card->levelID);
    // Gold exactly equal to the fee is enough. Being short returns before the selection or
    // MatchFee is touched.
    if (playerData->PlayerGold < fee) {
        if (menuManger) menuManger->showSubMenu(SubMenuNames::NOT_ENOUGH_GOLD);
        return;
    }
    MConstants::MatchFee = fee;
    playerData->currentSelectLevelMultiPlayer = card->levelID;
    MConstants::CurrentLevelNumber = card->levelID;
    if (menuManger) menuManger->SelectMode(2);
}

// A flag-routed video: its success comes back as UnlockLevel, which starts the match free.
void MTLevelSelectionManager::OnFreeEntryClick(MTLevelUIController* card) {
    if (!card || !playerData) return;
    // The level is stored before the video because UnlockLevel receives no card and starts
    // whatever is selected by then.
    playerData->currentSelectLevelMultiPlayer = card->levelID;
    MConstants::CurrentLevelNumber = card->levelID;
    if (!AdsManager::instance) {
        if (menuManger) menuManger->showSubMenu(SubMenuNames::NO_VIDEO_POPUP);
        return;
    }
    AdsManager::Resetbool();
    AdsManager::isUnLockLevel = true;
    AdsManager::instance->ShowRewardedAdd();
}

void MTLevelSelectionManager::UnlockLevel() {
    MConstants::MatchFee = 0;
    if (menuManger) menuManger->SelectMode(2);
}

}  // namespace stel

/*
 * Fills a versus card with its level, fee and prize, then sets its lock, play button and free
 * entry from the profile and the ad state, which are read afresh on each refresh.
 */
#include "progression/MTLevelUIController.h"

#include <string>

#include "ads/AdsManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "match/MConstants.h"
#include "profile/PlayerDataController.h"

namespace stel {

void MTLevelUIController::OnEnable() {
    playerData = PlayerDataController::Instance ? &PlayerDataController::Instance->playerData : nullptr;
    SetTextIfAlive(levelNoText, "Level " + std::to_string(levelID));
    RefreshState();
}

// Free entry is offered on an open level while a rewarded video is ready.
void MTLevelUIController::RefreshState() {
    const int32_t fee = MConstants::GetMTEntryFee(levelID);
    SetTextIfAlive(feeText, std::to_string(fee));
    // The prize is twice the entry fee, so a fee of 100 shows 200.
    SetTextIfAlive(prizeText, std::to_string(2 * fee));
    // Without a profile the prices are still shown, but the lock and buttons stay as they were.
    if (!playerData) return;
    const bool locked = levelID > playerData->LastUnlockedLevelMultiPlayer;
    SetActiveIfAlive(freeEntryBtn, !locked && AdsManager::instance && AdsManager::instance->isAdReady());
    SetActiveIfAlive(lockImage, locked);
    if (levelButton) levelButton->gameObject()->SetActive(!locked);
}

}  // namespace stel

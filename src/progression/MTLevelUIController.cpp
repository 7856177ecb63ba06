#include "progression/MTLevelUIController.h"

#include <string>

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

// Free entry needs a rewarded video; with no advert manager in the game it is never offered.
void MTLevelUIController::RefreshState() {
    const int32_t fee = MConstants::GetMTEntryFee(levelID);
    SetTextIfAlive(feeText, std::to_string(fee));
    SetTextIfAlive(prizeText, std::to_string(2 * fee));
    if (!playerData) return;
    const bool locked = levelID > playerData->LastUnlockedLevelMultiPlayer;
    SetActiveIfAlive(freeEntryBtn, false);
    SetActiveIfAlive(lockImage, locked);
    if (levelButton) levelButton->gameObject()->SetActive(!locked);
}

}  // namespace stel

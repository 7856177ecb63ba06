/*
 * Shows the reward and the coming rank when enabled, and grants both in giveReward.
 */
#include "match_ui/LevelUpMenuManager.h"

#include "engine/ui/Text.h"
#include "frontend/SlidingNumber.h"
#include "profile/PlayerDataController.h"

namespace stel {

void LevelUpMenuManager::OnEnable() {
    playerData = PlayerDataController::Instance ? &PlayerDataController::Instance->playerData : nullptr;
    if (requiredCoins) requiredCoins->text = std::to_string(Reward);
    // The stored rank rises only on claim, so a player at rank 4 sees 5 here.
    if (rankText && playerData) rankText->text = std::to_string(playerData->Rank + 1);
}

void LevelUpMenuManager::giveReward() {
    PlayerDataController* store = PlayerDataController::Instance.get();
    if (!store) return;
    store->playerData.Rank += 1;
    store->AddGold(Reward, "rank up");
    // Moves only the displayed figure; the gold itself was added above.
    if (goldDisplay) goldDisplay->AddToNumber(static_cast<float>(Reward));
}

}  // namespace stel

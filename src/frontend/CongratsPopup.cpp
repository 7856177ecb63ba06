/*
 * Shows the reward amount on opening and, on claim, adds it to the profile's gold first and then
 * to the menu's gold figure. Without a profile store neither changes.
 */
#include "frontend/CongratsPopup.h"

#include "engine/ui/Text.h"
#include "frontend/SlidingNumber.h"
#include "profile/PlayerDataController.h"

namespace stel {

void CongratsPopup::OnEnable() {
    if (requiredCoins) requiredCoins->text = std::to_string(Reward);
}

void CongratsPopup::giveReward() {
    PlayerDataController* store = PlayerDataController::Instance.get();
    if (!store) return;
    store->AddGold(Reward, "reward popup");
    if (goldDisplay) goldDisplay->AddToNumber(static_cast<float>(Reward));
}

}  // namespace stel

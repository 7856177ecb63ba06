/*
 * Writes the price of the profile's CurrentEnvironment into the dialog when it is shown, which
 * relies on the choice being stored before the dialog opens.
 */
#include "progression/EnvironmentPopupManager.h"

#include "engine/ui/Text.h"
#include "profile/PlayerDataController.h"
#include "progression/EnviornmentSelectionMenu.h"

namespace stel {

void EnvironmentPopupManager::OnEnable() {
    if (!PlayerDataController::Instance) return;
    const PlayerDataSerializeable& p = PlayerDataController::Instance->playerData;
    const PlayerEnvironment* environment = EnviornmentSelectionMenu::Record(p, p.CurrentEnvironment);
    if (!environment) return;
    if (!isShortfall) {
        SetTextIfAlive(requiredCoins, std::to_string(environment->UnlockPrice));
        return;
    }
    // With a price of 500 and 320 gold this shows 180 missing, and the next line shows 320.
    SetTextIfAlive(requiredCoins, std::to_string(environment->UnlockPrice - p.PlayerGold));
    SetTextIfAlive(totalCoins, std::to_string(p.PlayerGold));
}

}  // namespace stel

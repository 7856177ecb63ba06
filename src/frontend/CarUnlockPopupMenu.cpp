/*
 * Fills in the price whenever the popup is enabled, reading the weapon that
 * CurrentSelectedCharacterToBuy names. Without player data, label or weapon record, the label is
 * left as it was.
 */
#include "frontend/CarUnlockPopupMenu.h"

#include "engine/ui/Text.h"
#include "frontend/WeaponRecord.h"
#include "profile/PlayerDataController.h"

namespace stel {

void CarUnlockPopupMenu::OnEnable() {
    if (!PlayerDataController::Instance || !requiredCoins) return;
    const PlayerDataSerializeable& playerData = PlayerDataController::Instance->playerData;
    const SCPlayerDataContainer* weapon =
        WeaponRecord::ById(playerData, playerData.CurrentSelectedCharacterToBuy);
    if (!weapon) return;
    requiredCoins->text = std::to_string(isUpgrade ? weapon->UpgradePrice : weapon->UnlockPrice);
}

}  // namespace stel

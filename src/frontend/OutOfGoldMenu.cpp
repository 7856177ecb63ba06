/*
 * Fills both labels on enable from PlayerCash and the selected weapon's upgrade price: 500 against
 * 320 shows 180 missing. Without a profile or a weapon record they keep their earlier text.
 */
#include "frontend/OutOfGoldMenu.h"

#include "engine/ui/Text.h"
#include "frontend/WeaponRecord.h"
#include "profile/PlayerDataController.h"

namespace stel {

void OutOfGoldMenu::OnEnable() {
    if (!PlayerDataController::Instance) return;
    const PlayerDataSerializeable& playerData = PlayerDataController::Instance->playerData;
    const SCPlayerDataContainer* weapon = WeaponRecord::ById(playerData, playerData.CurrentSelectedCharacter);
    if (!weapon) return;
    if (requiredCoins) requiredCoins->text = std::to_string(weapon->UpgradePrice - playerData.PlayerCash);
    if (totalCoins) totalCoins->text = std::to_string(playerData.PlayerCash);
}

}  // namespace stel

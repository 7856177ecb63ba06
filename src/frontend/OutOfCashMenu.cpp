/*
 * Computes the shortfall on each enable from the profile's gold and the weapon that isCarBuy
 * selects; without a profile or a weapon record the labels keep their earlier text.
 */
#include "frontend/OutOfCashMenu.h"

#include "engine/ui/Text.h"
#include "frontend/WeaponRecord.h"
#include "profile/PlayerDataController.h"

namespace stel {

void OutOfCashMenu::OnEnable() {
    if (!PlayerDataController::Instance) return;
    const PlayerDataSerializeable& playerData = PlayerDataController::Instance->playerData;
    const int weaponId =
        isCarBuy ? playerData.CurrentSelectedCharacterToBuy : playerData.CurrentSelectedCharacter;
    const SCPlayerDataContainer* weapon = WeaponRecord::ById(playerData, weaponId);
    if (!weapon) return;
    const int price = isCarBuy ? weapon->UnlockPrice : weapon->UpgradePrice;
    // A price of 500 with 320 gold held shows 180.
    if (requiredCoins) requiredCoins->text = std::to_string(price - playerData.PlayerGold);
    if (totalCoins) totalCoins->text = std::to_string(playerData.PlayerGold);
}

}  // namespace stel

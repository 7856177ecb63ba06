/*
 * Unlocks the weapon and saves the profile the first time it is enabled; granted_ makes later
 * enables just turn the carousel.
 */
#include "frontend/GunUnlocked.h"

#include "frontend/CharacterSlectionMenuManager.h"
#include "frontend/WeaponRecord.h"
#include "profile/PlayerDataController.h"

namespace stel {

void GunUnlocked::OnEnable() {
    if (!granted_) {
        granted_ = true;
        if (gunsCamera) gunsCamera->SetActive(true);
        PlayerDataController* store = PlayerDataController::Instance.get();
        if (store) {
            if (SCPlayerDataContainer* weapon = WeaponRecord::ById(store->playerData, gunId)) {
                weapon->isLocked = false;
                weapon->ZoomValue = 16;
            }
            store->Save();
        }
    }
    // Runs after the unlock, so the carousel reads the weapon as already owned.
    if (garage) garage->ShowCar(gunId);
}

void GunUnlocked::OnTryNow() {
    // Equips the weapon before the carousel is refreshed from the profile.
    if (PlayerDataController::Instance)
        PlayerDataController::Instance->playerData.CurrentSelectedCharacter = gunId;
    if (garage) garage->refreshContent();
}

}  // namespace stel

#include "frontend/GunUnlocked.h"

#include "frontend/WeaponRecord.h"
#include "profile/PlayerDataController.h"

namespace stel {

void GunUnlocked::OnEnable() {
    if (granted_) return;
    granted_ = true;
    if (gunsCamera) gunsCamera->SetActive(true);
    PlayerDataController* store = PlayerDataController::Instance.get();
    if (!store) return;
    if (SCPlayerDataContainer* weapon = WeaponRecord::ById(store->playerData, gunId)) {
        weapon->isLocked = false;
        weapon->ZoomValue = 16;
    }
    store->Save();
}

void GunUnlocked::OnTryNow() {
    if (PlayerDataController::Instance)
        PlayerDataController::Instance->playerData.CurrentSelectedCharacter = gunId;
}

}  // namespace stel

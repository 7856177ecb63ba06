/*
 * Turns the pick of an environment into a match, or into a purchase prompt when it is locked.
 * Selecting stores the id in the player's data, and unlocking reads it back from there, so it acts
 * on the last id stored. Both find the saved entry through the same checked lookup.
 */
#include "progression/EnviornmentSelectionMenu.h"

#include "engine/core/Debug.h"
#include "frontend/MainMenuManager.h"
#include "profile/PlayerDataController.h"
#include "progression/EnvironmentLockController.h"
#include "util/GameNames.h"

namespace stel {

// Ids count from 1, so id 3 sits at index 2; an entry whose own ID differs is refused. The pointer
// leads into the list itself and must not be kept once the list changes size.
PlayerEnvironment* EnviornmentSelectionMenu::Record(PlayerDataSerializeable& p, int32_t id) {
    if (id < 1 || id > static_cast<int32_t>(p.envioronmentList.size())) return nullptr;
    PlayerEnvironment& environment = p.envioronmentList[id - 1];
    return environment.ID == id ? &environment : nullptr;
}

// An ID with no scene of its own is refused: nothing would ever load behind the loading overlay.
void EnviornmentSelectionMenu::SelectEnviornMent(int32_t id) {
    PlayerDataController* store = PlayerDataController::Instance.get();
    const char* scene = SceneNames::Environment(id);
    if (!store || !scene) {
        Debug::LogError("Environment " + std::to_string(id) + " does not exist");
        return;
    }
    PlayerDataSerializeable& p = store->playerData;
    p.CurrentEnvironment = id;
    // An id without a record counts as unlocked and goes on to the match.
    if (const PlayerEnvironment* environment = Record(p, id); environment && environment->isLocked) {
        if (menuManger)
            menuManger->showSubMenu(p.PlayerGold >= environment->UnlockPrice
                                        ? SubMenuNames::ENVIRONMENT_POPUP
                                        : SubMenuNames::ENVIRONMENT_SHORTFALL);
        return;
    }
    if (!menuManger) return;
    menuManger->StartOfflineMatchIn(scene);
    menuManger->showSubMenu(SubMenuNames::LOADING);
}

void EnviornmentSelectionMenu::UnlockEnviornment() {
    PlayerDataController* store = PlayerDataController::Instance.get();
    PlayerEnvironment* environment =
        store ? Record(store->playerData, store->playerData.CurrentEnvironment) : nullptr;
    // A repeated call stops here, so an environment already unlocked is not charged again.
    if (!environment || !environment->isLocked) return;
    store->AddGold(-static_cast<int64_t>(environment->UnlockPrice), "environment purchase");
    environment->isLocked = false;
    store->Save();
    if (menuManger) {
        menuManger->RefreshData();
        menuManger->CloseSubMenu();
    }
    for (EnvironmentLockController* card : GetComponentsInChildren<EnvironmentLockController>())
        card->Refresh();
}

}  // namespace stel

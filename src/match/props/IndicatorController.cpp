/*
 * Switches its object off at start when the stored CurrentMode is 1; without a
 * PlayerDataController it stays as it is.
 */
#include "match/props/IndicatorController.h"

#include "engine/core/GameObject.h"
#include "profile/PlayerDataController.h"

namespace stel {

void IndicatorController::Start() {
    const PlayerDataController* store = PlayerDataController::Instance.get();
    if (store && store->playerData.CurrentMode == 1) gameObject()->SetActive(false);
}

}  // namespace stel

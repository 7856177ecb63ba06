/*
 * Writes the required rank as given and the player's rank from the profile; without a profile the
 * latter stays unchanged.
 */
#include "progression/ModeInfoController.h"

#include "engine/ui/Text.h"
#include "profile/PlayerDataController.h"

namespace stel {

void ModeInfoController::setRankInfo(const std::string& requiredInfo) {
    SetTextIfAlive(requiredRank, requiredInfo);
    if (PlayerDataController::Instance)
        SetTextIfAlive(currentRank, std::to_string(PlayerDataController::Instance->playerData.Rank));
}

}  // namespace stel

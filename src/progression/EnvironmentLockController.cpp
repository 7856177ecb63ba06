/*
 * Fills one environment card from the profile, and leaves it as it stands when there is no profile
 * or no record for its id.
 */
#include "progression/EnvironmentLockController.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "match/MultiPlayerGame.h"
#include "match/TimeTrialController.h"
#include "profile/PlayerDataController.h"
#include "progression/EnviornmentSelectionMenu.h"

namespace stel {

void EnvironmentLockController::Refresh() {
    if (!PlayerDataController::Instance) return;
    const PlayerDataSerializeable& p = PlayerDataController::Instance->playerData;
    const PlayerEnvironment* environment = EnviornmentSelectionMenu::Record(p, EnvironmentId);
    if (!environment) return;
    SetTextIfAlive(priceText, std::to_string(environment->UnlockPrice));
    SetActiveIfAlive(selectedMark, !environment->isLocked && p.CurrentEnvironment == EnvironmentId);
    if (environment->isLocked) return;  // the card stays as built: the overlay shows
    SetActiveIfAlive(lockOverLay, false);
    // BestTime counts from 0 while ids count from 1, so environment 3 reads slot 2. An id of 0
    // would wrap to a huge slot and fail the size test below instead of reading outside the list.
    const size_t slot = static_cast<size_t>(EnvironmentId - 1);
    const bool timed = MultiPlayerGame::isTimeTrial && slot < p.BestTime.size();
    SetActiveIfAlive(bestTime, timed);
    if (timed) SetTextIfAlive(BestTimeValue, TimeTrialController::FloatToTime(p.BestTime[slot], "#0:00.0"));
}

}  // namespace stel

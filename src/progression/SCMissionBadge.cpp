/*
 * Counts claimable missions in the stored daily set and the weekly and special groups through
 * static calls, needing no missions screen.
 */
#include "progression/SCMissionBadge.h"

#include "engine/ui/Text.h"
#include "progression/SCMissionManager.h"

namespace stel {

void SCMissionBadge::OnEnable() {
    const auto& daily = catalogue.daily[static_cast<std::size_t>(SCMissionManager::StoredDailySet())];
    SetTextIfAlive(label, SCMissionManager::BadgeText(SCMissionManager::CountClaimable(
                              {&daily, &catalogue.weekly, &catalogue.special})));
}

}  // namespace stel

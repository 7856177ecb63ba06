/*
 * Pays at most once per object; a call made without a profile store leaves the prize unpaid, so a
 * later call can still pay.
 */
#include "match_ui/MatchPayout.h"

#include "profile/PlayerDataController.h"

namespace stel {

bool MatchPayout::PayOnce(int64_t amount, const std::string& reason) {
    PlayerDataController* store = PlayerDataController::Instance.get();
    if (paid_ || !store) return false;
    paid_ = true;
    amount_ = amount;
    store->AddGold(amount, reason);
    return true;
}

}  // namespace stel

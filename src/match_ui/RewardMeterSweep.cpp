/*
 * Turns frame time into whole slot steps, reporting every step even when one long frame covers
 * several.
 */
#include "match_ui/RewardMeterSweep.h"

#include "engine/core/Time.h"
#include "match_ui/ScGoRewardHandler.h"

namespace stel {

void RewardMeterSweep::OnEnable() {
    elapsed_ = 0.0f;
    Report();
}

void RewardMeterSweep::Update() {
    const int slots = static_cast<int>(slotMultipliers.size());
    if (slots < 2 || stepSeconds <= 0.0f) return;
    elapsed_ += Time::deltaTime;
    while (elapsed_ >= stepSeconds) {
        elapsed_ -= stepSeconds;
        // The direction flips before the step, so an end slot is not held twice: three slots go 0,
        // 1, 2, 1, 0.
        if (slot_ + direction_ < 0 || slot_ + direction_ >= slots) direction_ = -direction_;
        slot_ += direction_;
        Report();
    }
}

void RewardMeterSweep::Report() {
    if (!meter || slotMultipliers.empty()) return;
    meter->AnimationIndex(slot_);
    meter->RewardsIndex(slotMultipliers[slot_]);
}

}  // namespace stel

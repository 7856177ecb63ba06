#pragma once
// The cursor of a reward meter: sweeps back and forth over the slots, one slot every stepSeconds,
// telling the meter the slot and its multiplier at each step.
#include <vector>

#include "engine/core/MonoBehaviour.h"

namespace stel {

class ScGoRewardHandler;

class RewardMeterSweep : public MonoBehaviour {
public:
    std::vector<int> slotMultipliers;
    float stepSeconds = 0.15f;
    Ref<ScGoRewardHandler> meter;

    void OnEnable() override;
    void Update() override;
    // Holds the cursor where it is.
    void Stop() { SetEnabled(false); }

    int slot() const { return slot_; }

private:
    void Report();

    int slot_ = 0;
    int direction_ = 1;
    float elapsed_ = 0.0f;
};

}  // namespace stel

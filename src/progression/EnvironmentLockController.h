#pragma once
// One card of the environment screen: the price while the environment is locked, and in the timed mode
// the best time once it is open, and a mark on the range chosen. Fills itself each time it is shown and
// when the screen asks.
#include <cstdint>

#include "engine/core/MonoBehaviour.h"

namespace stel {

class Text;

class EnvironmentLockController : public MonoBehaviour {
public:
    int32_t EnvironmentId = 1;  // 1-based
    Ref<Text> priceText;
    Ref<GameObject> lockOverLay;
    Ref<GameObject> bestTime;
    Ref<Text> BestTimeValue;
    Ref<GameObject> selectedMark;  // shown on the open card of the profile's current environment

    void OnEnable() override { Refresh(); }
    void Refresh();
};

}  // namespace stel

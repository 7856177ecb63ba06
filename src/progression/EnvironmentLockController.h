#pragma once
// One card of the environment screen: the price while the environment is locked, and in the timed mode
// the best time once it is open. Fills itself each time it is shown.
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

    void OnEnable() override;
};

}  // namespace stel

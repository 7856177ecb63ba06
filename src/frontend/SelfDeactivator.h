#pragma once
// Switches its own object off timeToDeactive seconds after it is enabled.
#include "engine/core/MonoBehaviour.h"

namespace stel {

class SelfDeactivator : public MonoBehaviour {
public:
    float timeToDeactive = 0.0f;
    bool isAutoPlay = true;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace stel

#pragma once
// Swings its object about its local z axis like a pendulum: Angle degrees either way.
#include "engine/core/MonoBehaviour.h"

namespace stel {

class Rotator : public MonoBehaviour {
public:
    float Angle = 0.0f;
    float Period = 1.0f;
    float Time = 0.0f;

    void Update() override;
};

}  // namespace stel

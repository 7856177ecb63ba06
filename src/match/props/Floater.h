#pragma once
// Turns slowly about the vertical and bobs up and down where it started (floating props).
#include "engine/core/Math.h"
#include "engine/core/MonoBehaviour.h"

namespace stel {

class Floater : public MonoBehaviour {
public:
    float degreesPerSecond = 15.0f;
    float amplitude = 0.5f;
    float frequency = 1.0f;
    Vector3 posOffset;
    Vector3 tempPos;

    void Start() override;
    void Update() override;
};

}  // namespace stel

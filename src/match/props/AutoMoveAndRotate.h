#pragma once
// Moves and turns its object at a steady rate, each second by the given vectors.
#include "engine/core/Math.h"
#include "engine/core/MonoBehaviour.h"

namespace stel {

class AutoMoveAndRotate : public MonoBehaviour {
public:
    Vector3 moveUnitsPerSecond;
    Vector3 rotateDegreesPerSecond;
    bool ignoreTimescale = false;

    void Update() override;
};

}  // namespace stel

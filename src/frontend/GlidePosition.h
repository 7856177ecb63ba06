#pragma once
// Moves its object from valueFrom to valueTo as the tween runs: a UI rectangle by its anchored position,
// anything else by its local position.
#include "engine/core/Math.h"
#include "engine/tween/GlideTween.h"

namespace stel {

class GlidePosition : public GlideTween {
public:
    Vector3 valueFrom;
    Vector3 valueTo;

protected:
    void OnTweenUpdate(float value) override;
};

}  // namespace stel

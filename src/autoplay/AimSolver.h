#pragma once
// What a careful shooter works out before a shot: where to put the crosshair so that the wind carries
// the bullet onto the mark, and how far to turn the view to get there.
#include "engine/core/Math.h"

namespace stel {

struct LookTurn {
    float yaw = 0.0f;    // degrees to the right
    float pitch = 0.0f;  // degrees up
};

struct AimSolver {
    // The crosshair point that a wind of that strength and direction (degrees) moves onto mark, for a
    // target of that scale: the mark shifted against the wind's offset.
    static Vector3 AimPoint(Vector3 mark, float windStrength, float windAngle, float targetScale);
    // The turn that brings the view from its forward direction onto point.
    static LookTurn TurnTowards(Vector3 eye, Vector3 forward, Vector3 point);
};

}  // namespace stel

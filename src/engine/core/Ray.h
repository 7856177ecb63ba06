#pragma once
// A half line in world space: what a camera casts through a screen point and physics traces.
#include "engine/core/Math.h"

namespace stel {

struct Ray {
    Vector3 origin;
    Vector3 direction;  // unit length
    Ray() = default;
    Ray(Vector3 o, Vector3 d) : origin(o), direction(d.normalized()) {}
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace stel

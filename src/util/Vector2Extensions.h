#pragma once
#include <cmath>

#include "engine/core/Math.h"

namespace stel {

class Vector2Extensions {
public:
    // v turned counter-clockwise by degrees.
    static Vector2 Rotate(Vector2 v, float degrees) {
        float a = degrees * Mathf::Deg2Rad, c = std::cos(a), s = std::sin(a);
        return {v.x * c - v.y * s, v.x * s + v.y * c};
    }
};

}  // namespace stel

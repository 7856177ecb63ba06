#pragma once
// The axis a capsule or cylinder runs along, and how a lossy scale stretches it. Private to physics.
#include <algorithm>

#include "engine/core/Math.h"

namespace stel {

struct ShapeAxis {
    int direction;  // 0 x, 1 y, 2 z

    float Along(Vector3 scale) const { return direction == 0 ? scale.x : direction == 1 ? scale.y : scale.z; }
    float Across(Vector3 scale) const {
        return direction == 0   ? std::max(scale.y, scale.z)
               : direction == 1 ? std::max(scale.x, scale.z)
                                : std::max(scale.x, scale.y);
    }
};

}  // namespace stel

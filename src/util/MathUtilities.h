#pragma once
// The uniform Catmull-Rom spline through four points, for 2- and 3-vectors.
#include "engine/core/Math.h"

namespace stel {

class MathUtilities {
public:
    // The point at t on the segment from start to end.
    template <typename V>
    static V CatmullRom(V previous, V start, V end, V next, float normalizedProgress) {
        float t = normalizedProgress, t2 = t * t, t3 = t2 * t;
        return previous * (-0.5f * t3 + t2 - 0.5f * t) + start * (1.5f * t3 - 2.5f * t2 + 1.0f) +
               end * (-1.5f * t3 + 2.0f * t2 + 0.5f * t) + next * (0.5f * t3 - 0.5f * t2);
    }
    // The derivative of the same curve with respect to t.
    template <typename V>
    static V CatmullRomDerivative(V previous, V start, V end, V next, float normalizedProgress) {
        float t = normalizedProgress, t2 = t * t;
        return previous * (-1.5f * t2 + 2.0f * t - 0.5f) + start * (4.5f * t2 - 5.0f * t) +
               end * (-4.5f * t2 + 4.0f * t + 0.5f) + next * (1.5f * t2 - t);
    }
};

}  // namespace stel

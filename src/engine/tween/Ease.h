#pragma once
// Easing curves by type or by name, over Tweeny's equations.
#include <optional>
#include <string_view>

#include "engine/tween/EaseType.h"

namespace stel {

class Ease {
public:
    // The eased share of the way at progress t (0..1); 0 at t = 0 and 1 at t = 1 for every curve.
    static float Evaluate(EaseType type, float t);
    // The type for a name such as "easeInOutExpo"; empty for a name no curve has.
    static std::optional<EaseType> FromName(std::string_view name);
    static std::string_view Name(EaseType type);
};

}  // namespace stel

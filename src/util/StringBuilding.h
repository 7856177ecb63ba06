#pragma once
#include <string>

#include "engine/core/Math.h"

namespace stel {

class StringBuilding {
public:
    // The name in a rich-text colour tag: "<color=#RRGGBB>name</color>", alpha dropped; the name shows as
    // typed, whatever tags it holds.
    static std::string GetColorisedPlayerName(const std::string& name, Color color);
};

}  // namespace stel

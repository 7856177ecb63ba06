#pragma once
#include "engine/core/Math.h"

namespace stel {

// A widget that takes wheel turns over it; y is positive for a turn away from the player.
class ScrollHandler {
public:
    virtual ~ScrollHandler() = default;
    virtual void OnScroll(Vector2 delta) = 0;
};

}  // namespace stel

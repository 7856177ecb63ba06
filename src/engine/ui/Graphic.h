#pragma once
// Something drawn on a canvas with a colour; a raycast target takes pointer hits for itself and the
// widgets above it.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace stel {

class Graphic : public Behaviour {
public:
    Color color = Color::white();
    bool raycastTarget = true;
};

}  // namespace stel

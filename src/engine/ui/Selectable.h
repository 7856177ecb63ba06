#pragma once
// Base of the widgets the player operates; they ignore input while not interactable, while a canvas
// group above them is not, or while inactive.
#include "engine/core/Behaviour.h"

namespace stel {

class Selectable : public Behaviour {
public:
    bool interactable = true;

    bool IsInteractable() const;
    bool IsActive() const { return isActiveAndEnabled(); }
    // Both of the above: the widget would take input now.
    bool AcceptsInput() const { return IsActive() && IsInteractable(); }
};

}  // namespace stel

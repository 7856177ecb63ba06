#pragma once
// Clicks the button on its object when a press that began elsewhere is let go over it, so that sliding
// onto the button and lifting presses it as a tap does.
#include "engine/core/MonoBehaviour.h"
#include "engine/ui/DropHandler.h"

namespace stel {

class ClickOnDrop : public MonoBehaviour, public DropHandler {
public:
    void OnDrop() override;
};

}  // namespace stel

#pragma once
// Raises onDown when a press starts on its object and onUp when that press ends, for buttons that act
// while held. Beside a Selectable it follows that one's interactable state.
#include "engine/core/MonoBehaviour.h"
#include "engine/ui/Event.h"
#include "engine/ui/PressHandler.h"

namespace stel {

class PressEvents : public MonoBehaviour, public PressHandler {
public:
    Event<> onDown;
    Event<> onUp;

    bool isHeld() const { return held_; }
    void OnPointerDown() override;
    void OnPointerUp() override;
    // A press cut short by the object going away still ends.
    void OnDisable() override;

private:
    bool held_ = false;
};

}  // namespace stel

/*
 * Keeps an accepted press in held_, so a release or disabling raises onUp only when a press is
 * open.
 */
#include "engine/ui/PressEvents.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Selectable.h"

namespace stel {

void PressEvents::OnPointerDown() {
    if (auto* s = gameObject()->GetComponent<Selectable>(); s && !s->AcceptsInput()) return;
    held_ = true;
    onDown.Invoke();
}

void PressEvents::OnPointerUp() {
    if (!held_) return;
    // Cleared before the event, so a listener that disables this object does not raise onUp again.
    held_ = false;
    onUp.Invoke();
}

void PressEvents::OnDisable() {
    OnPointerUp();
}

}  // namespace stel

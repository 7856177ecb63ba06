/*
 * Turns queued presses and releases into at most one state change per frame, with its matching
 * edge flag.
 */
#include "engine/input/ButtonState.h"

namespace stel {

void ButtonState::Advance() {
    down_ = up_ = false;
    while (!queued_.empty()) {
        bool pressed = queued_.front();
        queued_.pop_front();
        if (pressed == held_) continue;  // a repeat changes nothing
        held_ = pressed;
        down_ = pressed;
        up_ = !pressed;
        return;
    }
}

}  // namespace stel

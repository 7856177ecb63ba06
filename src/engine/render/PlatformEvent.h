#pragma once
// One input event of the window system, in the engine's terms: positions in pixels from the lower left.
#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/EditKey.h"

namespace stel {

struct PlatformEvent {
    enum class Kind {
        MouseMove,
        MouseDown,
        MouseUp,
        Wheel,
        KeyDown,
        KeyUp,
        Text,
        FingerDown,
        FingerMove,
        FingerUp,
        FocusLost
    };
    Kind kind = Kind::MouseMove;
    Vector2 position;
    int button = 0;      // mouse button: 0 left, 1 right, 2 middle
    float wheel = 0.0f;  // steps, positive away from the player
    KeyCode key = KeyCode::None;
    std::optional<EditKey> editKey;  // what the key means to a text field
    std::string text;                // typed text, UTF-8
    long long finger = 0;
};

}  // namespace stel

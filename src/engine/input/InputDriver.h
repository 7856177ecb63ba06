#pragma once
// The feeding side of input, for tests, the autoplayer and the platform layer. Everything fed takes
// effect at the start of the next frame.
#include <string>

#include "engine/core/Math.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

namespace stel {

struct InputDriver {
    // An axis value for the next frame only (a look delta, a wheel step).
    static void SetAxis(const std::string& axisName, float value);
    // An axis value held until changed; 0 lets go (a joystick).
    static void HoldAxis(const std::string& axisName, float value);
    static void PressButton(const std::string& buttonName);
    static void ReleaseButton(const std::string& buttonName);
    static void PressKey(KeyCode key);
    static void ReleaseKey(KeyCode key);
    static void PressMouseButton(int button);
    static void ReleaseMouseButton(int button);
    // Pixels from the bottom left; a move while the left button is held is a drag ("Mouse X", "Mouse Y").
    static void MoveMouse(Vector2 position);
    // The surface's height in pixels, which drags are measured against (the display keeps it current).
    static void SetScreenHeight(float pixels);
    static void Scroll(float delta);
    // The first finger down also acts as the mouse with its left button.
    static void Touch(int fingerId, TouchPhase phase, Vector2 position);
    static void ReleaseAll();
};

}  // namespace stel

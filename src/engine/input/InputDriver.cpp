/*
 * Writes input from code: each call forwards to the same InputSystem::Current() that Input reads
 * from, so driven input reaches game code by the ordinary path. A press and its release are one
 * setter called with true and with false, and nothing here pairs them, so the caller must send
 * both.
 */
#include "engine/input/InputDriver.h"

#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"

namespace stel {

void InputDriver::SetAxis(const std::string& axisName, float value) {
    InputSystem::Current().SetAxis(axisName, value);
}
void InputDriver::HoldAxis(const std::string& axisName, float value) {
    InputSystem::Current().HoldAxis(axisName, value);
}
void InputDriver::PressButton(const std::string& buttonName) {
    InputSystem::Current().SetButton(buttonName, true);
}
void InputDriver::ReleaseButton(const std::string& buttonName) {
    InputSystem::Current().SetButton(buttonName, false);
}
void InputDriver::PressKey(KeyCode key) {
    InputSystem::Current().SetKey(key, true);
}
void InputDriver::ReleaseKey(KeyCode key) {
    InputSystem::Current().SetKey(key, false);
}
// Goes in as a key, through the same MouseButtonKey mapping that Input::GetMouseButton reads with;
// a different mapping on either side would lose the press.
void InputDriver::PressMouseButton(int button) {
    InputSystem::Current().SetKey(MouseButtonKey(button), true);
}
void InputDriver::ReleaseMouseButton(int button) {
    InputSystem::Current().SetKey(MouseButtonKey(button), false);
}
void InputDriver::MoveMouse(Vector2 position) {
    InputSystem::Current().MoveMouse(position);
}
void InputDriver::SetScreenHeight(float pixels) {
    InputSystem::Current().SetScreenHeight(pixels);
}
void InputDriver::Scroll(float delta) {
    InputSystem::Current().Scroll(delta);
}
void InputDriver::Touch(int fingerId, TouchPhase phase, Vector2 position) {
    InputSystem::Current().FeedTouch(fingerId, phase, position);
}
void InputDriver::ReleaseAll() {
    InputSystem::Current().ReleaseAll();
}

}  // namespace stel

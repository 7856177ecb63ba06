#include "engine/input/InputDriver.h"

#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"

namespace stel {

namespace {
InputSystem& System() {
    return Engine::Get().GetSystem<InputSystem>();
}
}  // namespace

void InputDriver::SetAxis(const std::string& axisName, float value) {
    System().SetAxis(axisName, value);
}
void InputDriver::HoldAxis(const std::string& axisName, float value) {
    System().HoldAxis(axisName, value);
}
void InputDriver::PressButton(const std::string& buttonName) {
    System().SetButton(buttonName, true);
}
void InputDriver::ReleaseButton(const std::string& buttonName) {
    System().SetButton(buttonName, false);
}
void InputDriver::PressKey(KeyCode key) {
    System().SetKey(key, true);
}
void InputDriver::ReleaseKey(KeyCode key) {
    System().SetKey(key, false);
}
void InputDriver::PressMouseButton(int button) {
    System().SetKey(MouseButtonKey(button), true);
}
void InputDriver::ReleaseMouseButton(int button) {
    System().SetKey(MouseButtonKey(button), false);
}
void InputDriver::MoveMouse(Vector2 position) {
    System().MoveMouse(position);
}
void InputDriver::Scroll(float delta) {
    System().Scroll(delta);
}
void InputDriver::Touch(int fingerId, TouchPhase phase, Vector2 position) {
    System().FeedTouch(fingerId, phase, position);
}
void InputDriver::ReleaseAll() {
    System().ReleaseAll();
}

}  // namespace stel

/*
 * Static front for reading input: each call asks InputSystem::Current() afresh and passes its
 * answer on, so nothing is cached here and a change of the current system shows at the next call.
 * Mouse buttons are read as keys, with MouseButtonKey turning the button number into a KeyCode.
 */
#include "engine/input/Input.h"

#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"

namespace stel {

float Input::GetAxis(std::string_view axisName) {
    return InputSystem::Current().GetAxis(axisName);
}
float Input::GetAxisRaw(std::string_view axisName) {
    return InputSystem::Current().GetAxisRaw(axisName);
}
bool Input::GetButton(std::string_view buttonName) {
    return InputSystem::Current().GetButton(buttonName);
}
bool Input::GetButtonDown(std::string_view buttonName) {
    return InputSystem::Current().GetButtonDown(buttonName);
}
bool Input::GetButtonUp(std::string_view buttonName) {
    return InputSystem::Current().GetButtonUp(buttonName);
}
bool Input::GetKey(KeyCode key) {
    return InputSystem::Current().GetKey(key);
}
bool Input::GetKeyDown(KeyCode key) {
    return InputSystem::Current().GetKeyDown(key);
}
bool Input::GetKeyUp(KeyCode key) {
    return InputSystem::Current().GetKeyUp(key);
}
bool Input::GetMouseButton(int button) {
    return InputSystem::Current().GetKey(MouseButtonKey(button));
}
bool Input::GetMouseButtonDown(int button) {
    return InputSystem::Current().GetKeyDown(MouseButtonKey(button));
}
bool Input::GetMouseButtonUp(int button) {
    return InputSystem::Current().GetKeyUp(MouseButtonKey(button));
}
Vector3 Input::mousePosition() {
    return InputSystem::Current().mousePosition();
}
Vector2 Input::mouseScrollDelta() {
    return InputSystem::Current().mouseScrollDelta();
}
bool Input::anyKey() {
    return InputSystem::Current().anyKey();
}
int Input::touchCount() {
    return static_cast<int>(InputSystem::Current().touches().size());
}
// index runs from 0 to touchCount() - 1; at throws std::out_of_range for anything else, a negative
// index included.
Touch Input::GetTouch(int index) {
    return InputSystem::Current().touches().at(index);
}
// Returned by value, so the caller's list stays as it was when later input changes the system's
// own.
std::vector<Touch> Input::touches() {
    return InputSystem::Current().touches();
}

}  // namespace stel

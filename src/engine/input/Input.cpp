#include "engine/input/Input.h"

#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"

namespace stel {

namespace {
InputSystem& System() {
    return Engine::Get().GetSystem<InputSystem>();
}
}  // namespace

float Input::GetAxis(const std::string& axisName) {
    return System().GetAxis(axisName);
}
float Input::GetAxisRaw(const std::string& axisName) {
    return System().GetAxisRaw(axisName);
}
bool Input::GetButton(const std::string& buttonName) {
    return System().GetButton(buttonName);
}
bool Input::GetButtonDown(const std::string& buttonName) {
    return System().GetButtonDown(buttonName);
}
bool Input::GetButtonUp(const std::string& buttonName) {
    return System().GetButtonUp(buttonName);
}
bool Input::GetKey(KeyCode key) {
    return System().GetKey(key);
}
bool Input::GetKeyDown(KeyCode key) {
    return System().GetKeyDown(key);
}
bool Input::GetKeyUp(KeyCode key) {
    return System().GetKeyUp(key);
}
bool Input::GetMouseButton(int button) {
    return System().GetKey(MouseButtonKey(button));
}
bool Input::GetMouseButtonDown(int button) {
    return System().GetKeyDown(MouseButtonKey(button));
}
bool Input::GetMouseButtonUp(int button) {
    return System().GetKeyUp(MouseButtonKey(button));
}
Vector3 Input::mousePosition() {
    return System().mousePosition();
}
Vector2 Input::mouseScrollDelta() {
    return System().mouseScrollDelta();
}
bool Input::anyKey() {
    return System().anyKey();
}
int Input::touchCount() {
    return static_cast<int>(System().touches().size());
}
Touch Input::GetTouch(int index) {
    return System().touches().at(index);
}
std::vector<Touch> Input::touches() {
    return System().touches();
}

}  // namespace stel

/*
 * Shows its back object only while it is itself disabled, and while enabled quits when the back
 * key goes down.
 */
#include "frontend/OnBack.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"

namespace stel {

void OnBack::OnEnable() {
    SetActiveIfAlive(back, false);
}

void OnBack::OnDisable() {
    SetActiveIfAlive(back, true);
}

void OnBack::Update() {
    if (Input::GetKeyDown(KeyCode::Escape)) Application::Quit();
}

}  // namespace stel

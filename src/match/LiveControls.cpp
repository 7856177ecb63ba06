/*
 * Gathers one frame of the shooter's input into a ShooterControls, merging in an aim the HUD gave
 * up since the last read, and reports the HUD's pause state.
 */
#include "match/LiveControls.h"

#include <utility>

#include "engine/input/Input.h"
#include "match/MatchHud.h"

namespace stel {

namespace {
float Sign(float value) {
    return value < 0.0f ? -1.0f : value > 0.0f ? 1.0f : 0.0f;
}
// Gives +1, -1 or 0 on the frame of the press; both keys together cancel out.
float KeyPair(KeyCode minus, KeyCode plus) {
    return (Input::GetKeyDown(plus) ? 1.0f : 0.0f) - (Input::GetKeyDown(minus) ? 1.0f : 0.0f);
}
}  // namespace

ShooterControls LiveControls::Read(const PlayerInputController&) {
    ShooterControls in;
    in.look = {Input::GetAxis("Mouse X"), Input::GetAxis("Mouse Y")};
    in.move = {Input::GetAxis("Joystick Move X"), Input::GetAxis("Joystick Move Y")};
    in.jump = Input::GetButton("Jump");
    in.holdBreath = Input::GetKey(KeyCode::LeftShift);
    // Taking the flag clears it, so giving up the aim does not go on cancelling in later frames.
    in.cancel = Input::GetButtonDown("Cancel Shot") || std::exchange(aimGivenUp_, false);
    in.fireDown = Input::GetButtonDown("Fire");
    in.fireHeld = Input::GetButton("Fire");
    in.fireUp = Input::GetButtonUp("Fire");
    in.zoom = Input::GetButtonDown("Zoom");
    // The sign is taken before the cast, since a small wheel movement such as 0.1 would otherwise
    // truncate to 0.
    in.zoomStep = static_cast<int>(Sign(Input::GetAxis("Mouse ScrollWheel")));
    in.reload = Input::GetKeyDown(KeyCode::R);
    in.switchGun = Input::GetKeyDown(KeyCode::Q);
    in.sightOffset = {KeyPair(KeyCode::C, KeyCode::V), KeyPair(KeyCode::Z, KeyCode::X)};
    return in;
}

bool LiveControls::TurnClockPaused() {
    return MatchHud::instance && MatchHud::instance->gamepaused;
}

}  // namespace stel

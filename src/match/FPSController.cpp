/*
 * Turns look input into the rig's rotation. Update accumulates clamped look angles, then lays sway
 * and recoil over them for display only, and Show records what was drawn. While held_ is set,
 * Update only repeats that pose and input is ignored.
 */
#include "match/FPSController.h"

#include <cmath>

#include "engine/core/Time.h"

namespace stel {

namespace {
constexpr float kRecoilDecayPerSecond = 6.0f;
constexpr float kBreathRate = 3.0f;
}  // namespace

void FPSController::Start() {
    if (!view) view = transform();
}

void FPSController::Update() {
    if (held_) return HoldView(*held_);
    yaw_ = Mathf::Clamp(yaw_ + mouseDirection_x * sensitivityXMult, -yawLimit, yawLimit);
    pitch_ = Mathf::Clamp(pitch_ - mouseDirection_y * sensitivityYMult, -pitchLimit, pitchLimit);
    breath_ = Mathf::MoveTowards(breath_, breathHolderValtarget, kBreathRate * Time::deltaTime);
    // Exponential decay keeps the fade independent of the frame rate: after 0.1 s about 55% of a
    // kick is left.
    stunY *= std::exp(-kRecoilDecayPerSecond * Time::deltaTime);
    float swayYaw = 0.0f, swayPitch = 0.0f;
    if (Noise) {
        swayYaw = std::sin(Time::time * 0.9f) * noiseX * breath_;
        swayPitch = std::sin(Time::time * 0.6f + 1.0f) * noiseY * breath_;
    }
    // Smaller pitch looks up, so recoil is subtracted. Neither offset enters yaw_ or pitch_, which
    // would make them drift.
    Show({pitch_ + swayPitch - stunY, yaw_ + swayYaw});
}

void FPSController::Show(ViewAngles angles) {
    shown_ = angles;
    if (view) view->SetLocalRotation(Quaternion::Euler(angles.pitch, angles.yaw, 0.0f));
}

void FPSController::HoldView(ViewAngles angles) {
    held_ = angles;
    Show(angles);
}

void FPSController::Recentre() {
    yaw_ = pitch_ = stunY = 0.0f;
    held_.reset();
}

void FPSController::HideGun(bool hide) {
    if (gunModel && gunModel->activeSelf() == hide) gunModel->SetActive(!hide);
}

void FPSController::Move(Vector3 direction) {
    moveSpeed_ = Vector3{direction.x, 0.0f, direction.z}.magnitude();
}

void FPSController::Jump(bool) {}

}  // namespace stel

/*
 * Eases a camera towards a target that circles its starting pose on sines of the running time.
 * Start must record the pose first, as LateUpdate measures from it.
 */
#include "match/DynamicCameraFocus.h"

#include <cmath>

#include "engine/core/Time.h"

namespace stel {

void DynamicCameraFocus::Start() {
    startPosition_ = transform()->position();
    startRotation_ = transform()->rotation();
}

void DynamicCameraFocus::LateUpdate() {
    float t = Time::time, a = subtleMovementAmount, s = movementSpeed;
    float r = subtleRotationAmount, rs = rotationSpeed;
    Vector3 targetPosition =
        startPosition_ + Vector3{a * std::sin(s * t), a * std::cos(s * t), a * std::sin(0.5f * s * t)};
    Quaternion targetRotation =
        startRotation_ * Quaternion::Euler(r * std::sin(rs * t), r * std::cos(rs * t), 0.0f);
    // The share of the remaining gap covered per frame: at 0.125 a gap of 0.8 shrinks to 0.7.
    float k = Mathf::Clamp01(smoothSpeed);
    transform()->SetPosition(Vector3::Lerp(transform()->position(), targetPosition, k));
    transform()->SetRotation(Quaternion::Slerp(transform()->rotation(), targetRotation, k));
}

}  // namespace stel

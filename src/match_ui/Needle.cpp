/*
 * Swings a needle by turning its parent from the game clock, and on Stop freezes it and hands the
 * measured angle to the listeners. The angle is read back from the positions of the pivot and this
 * object, not from the swing formula.
 */
#include "match_ui/Needle.h"

#include <cmath>

#include "engine/core/Time.h"

namespace stel::RewardCoinGage {

void Needle::Update() {
    if (!canRotate || !parent || maxAngle <= 0.0f) return;
    const float a = std::fmod(Time::time * rotationSpeed, maxAngle);
    // m falls from maxAngle to half of it and climbs back. With maxAngle 100 it runs 100, 50, 100,
    // which the next line turns into 100, -100, 100 degrees.
    const float m = a > maxAngle - a ? a : maxAngle - a;
    parent->SetLocalEulerAngles({0.0f, 0.0f, (m - 0.75f * maxAngle) * 4.0f});
}

void Needle::Stop() {
    canRotate = false;
    const float angle = MeasuredAngle();
    if (onNeedleStopped.listenerCount() > 0) onNeedleStopped.Invoke(angle);
}

float Needle::MeasuredAngle() const {
    if (!parent) return 0.0f;
    const Vector3 toPivot = parent->position() - transform()->position();
    const Vector3 from = Vector3::right();
    const Vector3 axis = Vector3::back();
    float s = Vector3::Angle(from, toPivot);
    // Angle gives no direction, so the cross product against the back axis supplies the sign.
    if (Vector3::Dot(axis, Vector3::Cross(from, toPivot)) < 0.0f) s = -s;
    const float result = 2.0f * maxAngle - s;
    // A full turn is reported as 0, as when maxAngle is 180 and s is 0.
    return result == 360.0f ? 0.0f : result;
}

}  // namespace stel::RewardCoinGage

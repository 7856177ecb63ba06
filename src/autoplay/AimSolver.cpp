/*
 * Computes aiming geometry without state: AimPoint shifts the mark in x and y only, by a third of
 * strength times scale, and TurnTowards compares two directions as yaw and pitch.
 */
#include "autoplay/AimSolver.h"

#include <cmath>

namespace stel {

namespace {
float Yaw(Vector3 v) {
    return std::atan2(v.x, v.z) * Mathf::Rad2Deg;
}
float Pitch(Vector3 v) {
    return std::atan2(v.y, std::sqrt(v.x * v.x + v.z * v.z)) * Mathf::Rad2Deg;
}
// Takes the short way round: from 170 to -170 the difference -340 becomes 20.
float Wrap(float degrees) {
    return std::remainder(degrees, 360.0f);
}
}  // namespace

Vector3 AimSolver::AimPoint(Vector3 mark, float windStrength, float windAngle, float targetScale) {
    float d = windStrength * targetScale / 3.0f;
    float a = windAngle * Mathf::Deg2Rad;
    return mark + Vector3{std::cos(a) * d, -std::sin(a) * d, 0.0f};
}

LookTurn AimSolver::TurnTowards(Vector3 eye, Vector3 forward, Vector3 point) {
    Vector3 want = point - eye;
    return {Wrap(Yaw(want) - Yaw(forward)), Pitch(want) - Pitch(forward)};
}

}  // namespace stel

#include "engine/anim/AnimatorIK.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"

namespace stel::TwoBoneIK {

namespace {

// The rotation that turns direction a onto direction b.
Quaternion FromTo(Vector3 a, Vector3 b) {
    a = a.normalized();
    b = b.normalized();
    const float dot = std::clamp(Vector3::Dot(a, b), -1.0f, 1.0f);
    Vector3 axis = Vector3::Cross(a, b);
    if (axis.magnitude() < 1e-6f) {
        if (dot > 0.0f) return Quaternion::identity();
        axis = std::fabs(a.x) < 0.9f ? Vector3::Cross(a, Vector3::right()) : Vector3::Cross(a, Vector3::up());
    }
    return Quaternion::AngleAxis(std::acos(dot) / Mathf::Deg2Rad, axis.normalized());
}

// Angle at a in the triangle of sides b and c meeting at a, opposite side a.
float Angle(float opposite, float b, float c) {
    const float cosine = (b * b + c * c - opposite * opposite) / (2.0f * b * c);
    return std::acos(std::clamp(cosine, -1.0f, 1.0f));
}

}  // namespace

void Solve(const IKChain& chain, Vector3 target, float weight) {
    Transform *upper = chain.upper.get(), *lower = chain.lower.get(), *end = chain.end.get();
    if (!upper || !lower || !end || weight <= 0.0f) return;
    const Vector3 root = upper->position(), elbow = lower->position(), hand = end->position();
    const float a = (elbow - root).magnitude(), b = (hand - elbow).magnitude();
    if (a < 1e-5f || b < 1e-5f) return;
    const Vector3 goal = Vector3::Lerp(hand, target, weight);
    const float reach = std::clamp((goal - root).magnitude(), std::fabs(a - b) + 1e-4f, a + b - 1e-4f);

    // The plane of the bend: through the shoulder, the goal and where the elbow points now.
    Vector3 toGoal = (goal - root).normalized();
    Vector3 bend = (elbow - root) - toGoal * Vector3::Dot(elbow - root, toGoal);
    if (bend.magnitude() < 1e-5f) bend = Vector3::Cross(toGoal, Vector3::right());
    bend = bend.normalized();
    const float shoulder = Angle(b, a, reach);
    const Vector3 wantedElbow = root + (toGoal * std::cos(shoulder) + bend * std::sin(shoulder)) * a;

    upper->SetRotation(FromTo(elbow - root, wantedElbow - root) * upper->rotation());
    const Vector3 newElbow = lower->position(), newHand = end->position();
    lower->SetRotation(FromTo(newHand - newElbow, root + toGoal * reach - newElbow) * lower->rotation());
}

}  // namespace stel::TwoBoneIK

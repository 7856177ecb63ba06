/*
 * Throws the rifle out of its rest pose on a shot and eases it back. Awake stores that pose, so it
 * must run before Kick, which starts the countdown Update runs down.
 */
#include "match/RifleRecoil.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace stel {

void RifleRecoil::Awake() {
    restPosition_ = transform()->localPosition();
    restRotation_ = transform()->localRotation();
}

void RifleRecoil::Kick() {
    left_ = recoverSeconds;
    Pose(1.0f);
}

void RifleRecoil::Update() {
    if (left_ <= 0.0f) return;
    left_ = std::max(0.0f, left_ - Time::deltaTime);
    const float t = recoverSeconds > 0.0f ? left_ / recoverSeconds : 0.0f;
    // Halfway through, t is 0.5 and a quarter of the jump is left.
    Pose(t * t);  // a sharp jump that eases back into place
}

void RifleRecoil::Pose(float amount) {
    // Offsets start from the stored rest pose, not the current one, so quick repeated kicks do not
    // add up.
    transform()->SetLocalPosition(restPosition_ + Vector3::back() * (distance * amount));
    transform()->SetLocalRotation(restRotation_ * Quaternion::Euler(-degrees * amount, 0.0f, 0.0f));
}

}  // namespace stel

/*
 * Stretches a streak behind the bullet by its speed over a set time, shortened to stay clear of
 * riders.
 */
#include "match/BulletTracer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "match/SC_Bullet.h"

namespace stel {

float BulletTracer::Length() const {
    if (!bullet) return 0.0f;
    float room = maxLength;
    // A camera left behind at the strike rides no more.
    for (const Ref<Transform>& rider : riders)
        if (rider && rider->parent() && rider->gameObject()->activeInHierarchy())
            room = std::min(room, std::max(0.0f, std::fabs(rider->localPosition().z) - clearance));
    // A rider at local z -3 with clearance 0.5 limits the length to 2.5.
    return std::clamp(bullet->speed * bullet->speedMultiplier * seconds, 0.0f, room);
}

void BulletTracer::LateUpdate() {
    if (!streak) return;
    const float length = Length();
    streak->SetLocalScale({width, width, std::max(length, width)});
    // Centred half a length back: length 4 gives z -2.
    streak->SetLocalPosition({0.0f, 0.0f, -0.5f * length});
}

}  // namespace stel

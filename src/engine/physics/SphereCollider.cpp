/*
 * Builds a Bullet sphere that stays round under uneven scale: radius 0.5 at scale (1, 3, 2) gives
 * 1.5.
 */
#include "engine/physics/SphereCollider.h"

#include "engine/physics/BulletMath.h"

namespace stel {

std::unique_ptr<btCollisionShape> SphereCollider::BuildShape(Vector3 scale) const {
    float largest = std::max({scale.x, scale.y, scale.z});
    return std::make_unique<btSphereShape>(std::fabs(radius) * largest);
}

}  // namespace stel

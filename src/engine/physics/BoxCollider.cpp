/*
 * Builds a Bullet box from half extents, using absolute values so a negative size still gives a
 * valid box.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/physics/ConvexMargin.h"

namespace stel {

std::unique_ptr<btCollisionShape> BoxCollider::BuildShape(Vector3 scale) const {
    Vector3 s = Vector3::Scale(size, scale);
    btVector3 half(std::fabs(s.x) * 0.5f, std::fabs(s.y) * 0.5f, std::fabs(s.z) * 0.5f);
    return WithThinMargin(std::make_unique<btBoxShape>(half), half);
}

}  // namespace stel

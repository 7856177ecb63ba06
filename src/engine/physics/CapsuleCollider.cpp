/*
 * Builds a Bullet capsule along the chosen axis, clamping an out-of-range direction to the nearest
 * valid one.
 */
#include "engine/physics/CapsuleCollider.h"

#include "engine/physics/BulletMath.h"
#include "engine/physics/ShapeAxis.h"

namespace stel {

std::unique_ptr<btCollisionShape> CapsuleCollider::BuildShape(Vector3 scale) const {
    ShapeAxis axis{std::clamp(direction, 0, 2)};
    float r = std::fabs(radius) * axis.Across(scale);
    // Bullet wants the length between the cap centres: height 2 and radius 0.5 give 1, and a
    // height below the diameter gives 0, a sphere.
    float body = std::max(std::fabs(height) * axis.Along(scale) - 2.0f * r, 0.0f);
    switch (axis.direction) {
        case 0:
            return std::make_unique<btCapsuleShapeX>(r, body);
        case 2:
            return std::make_unique<btCapsuleShapeZ>(r, body);
        default:
            return std::make_unique<btCapsuleShape>(r, body);
    }
}

}  // namespace stel

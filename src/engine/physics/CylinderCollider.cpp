/*
 * Builds a Bullet cylinder along the chosen axis with a margin thinned to suit its smallest half
 * extent, clamping an out-of-range direction.
 */
#include "engine/physics/CylinderCollider.h"

#include "engine/physics/ConvexMargin.h"
#include "engine/physics/ShapeAxis.h"

namespace stel {

std::unique_ptr<btCollisionShape> CylinderCollider::BuildShape(Vector3 scale) const {
    ShapeAxis axis{std::clamp(direction, 0, 2)};
    float r = std::fabs(radius) * axis.Across(scale);
    // Bullet takes half extents: at unit scale, height 2 and radius 0.5 along x give (1, 0.5,
    // 0.5).
    float half = std::fabs(height) * axis.Along(scale) * 0.5f;
    switch (axis.direction) {
        case 0:
            return WithThinMargin(std::make_unique<btCylinderShapeX>(btVector3(half, r, r)), {half, r, r});
        case 2:
            return WithThinMargin(std::make_unique<btCylinderShapeZ>(btVector3(r, r, half)), {r, r, half});
        default:
            return WithThinMargin(std::make_unique<btCylinderShape>(btVector3(r, half, r)), {r, half, r});
    }
}

}  // namespace stel

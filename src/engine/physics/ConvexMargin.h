#pragma once
// Bullet keeps a collision margin inside box and cylinder shapes; a thin target needs a thinner one.
// Private to the physics library.
#include <algorithm>

#include "engine/physics/BulletMath.h"

namespace stel {

template <typename Shape>
std::unique_ptr<btCollisionShape> WithThinMargin(std::unique_ptr<Shape> shape, const btVector3& halfExtents) {
    btScalar smallest = std::max(halfExtents[halfExtents.minAxis()], btScalar(1e-4));
    shape->setMargin(std::min(shape->getMargin(), smallest * btScalar(0.2)));
    return shape;
}

}  // namespace stel

#pragma once
#include "engine/physics/Collider.h"

namespace stel {

class SphereCollider : public Collider {
public:
    float radius = 0.5f;  // scaled by the largest axis of the lossy scale

protected:
    ShapeParams Params() const override { return {radius, 0, 0, 0, 0, 0}; }
    std::unique_ptr<btCollisionShape> BuildShape(Vector3 scale) const override;
};

}  // namespace stel

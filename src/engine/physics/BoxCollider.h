#pragma once
#include "engine/physics/Collider.h"

namespace stel {

class BoxCollider : public Collider {
public:
    Vector3 size = Vector3::one();  // in the object's local units

protected:
    ShapeParams Params() const override { return {size.x, size.y, size.z, 0, 0, 0}; }
    std::unique_ptr<btCollisionShape> BuildShape(Vector3 scale) const override;
};

}  // namespace stel

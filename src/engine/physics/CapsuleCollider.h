#pragma once
#include "engine/physics/Collider.h"

namespace stel {

class CapsuleCollider : public Collider {
public:
    float radius = 0.5f;
    float height = 2.0f;  // end to end, caps included
    int direction = 1;    // the axis it runs along: 0 x, 1 y, 2 z

protected:
    ShapeParams Params() const override { return {radius, height, static_cast<float>(direction), 0, 0, 0}; }
    std::unique_ptr<btCollisionShape> BuildShape(Vector3 scale) const override;
};

}  // namespace stel

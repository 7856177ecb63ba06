#pragma once
#include "engine/core/Math.h"

namespace stel {

class Collider;
class Rigidbody;
class Transform;

// What a ray touched. The pointers are valid until the end of the frame's physics work that made them.
struct RaycastHit {
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;  // the body the collider belongs to, if any
    Transform* transform = nullptr;  // the collider's transform
    Vector3 point;
    Vector3 normal;
    float distance = 0.0f;
};

}  // namespace stel

#pragma once
// A capsule moved by code rather than by forces: Move slides it along what it meets and tells whether
// it stands on the ground. Rays and triggers see it like any collider.
#include "engine/physics/Collider.h"

namespace stel {

enum class CollisionFlags : int { None = 0, Sides = 1, Above = 2, Below = 4 };
constexpr CollisionFlags operator|(CollisionFlags a, CollisionFlags b) {
    return static_cast<CollisionFlags>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool Any(CollisionFlags set, CollisionFlags flag) {
    return (static_cast<int>(set) & static_cast<int>(flag)) != 0;
}

class CharacterController : public Collider {
public:
    float height = 2.0f;
    float radius = 0.5f;
    float slopeLimit = 45.0f;  // degrees; steeper ground counts as a wall
    float skinWidth = 0.08f;   // gap kept to surfaces, so the next move does not start in contact

    // Moves by motion (world units), sliding along surfaces; returns which sides were touched.
    CollisionFlags Move(Vector3 motion);
    // Move with a speed per second, gravity included.
    bool SimpleMove(Vector3 speed);
    bool isGrounded() const { return Any(collisionFlags_, CollisionFlags::Below); }
    CollisionFlags collisionFlags() const { return collisionFlags_; }
    Vector3 velocity() const { return velocity_; }

protected:
    ShapeParams Params() const override { return {radius, height, 0, 0, 0, 0}; }
    std::unique_ptr<btCollisionShape> BuildShape(Vector3 scale) const override;
    bool IsCharacter() const override { return true; }

private:
    CollisionFlags collisionFlags_ = CollisionFlags::None;
    Vector3 velocity_;
    float fallSpeed_ = 0.0f;
};

}  // namespace stel

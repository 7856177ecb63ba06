/*
 * Moves a capsule by sweeping it through the physics world and sliding the leftover motion along
 * what it hits. Move syncs the world, sweeps up to four times, then writes the transform once and
 * records the touched sides and the velocity really achieved. SimpleMove adds gravity on top and
 * relies on the flags left by the previous Move to know whether the fall goes on. The flags
 * therefore describe the last move, not the present surroundings.
 */
#include "engine/physics/CharacterController.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorld.h"

namespace stel {

namespace {
constexpr int kSlideIterations = 4;

// The nearest solid surface in the path, skipping the mover itself and triggers.
struct SweepResult : btCollisionWorld::ClosestConvexResultCallback {
    SweepResult(const btCollisionObject* self, const btVector3& from, const btVector3& to)
        : ClosestConvexResultCallback(from, to), self_(self) {
        // With every filter bit set, the group and mask test does not narrow the sweep, and the
        // checks below choose what blocks it.
        m_collisionFilterGroup = m_collisionFilterMask = ~0;
    }
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        return object != self_ && object->hasContactResponse() &&
               ClosestConvexResultCallback::needsCollision(proxy);
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        // Returning 1 ignores the hit: the closest fraction stays as it was and the sweep goes on.
        if (r.m_hitCollisionObject == self_ || !r.m_hitCollisionObject->hasContactResponse()) return 1;
        return ClosestConvexResultCallback::addSingleResult(r, normalInWorldSpace);
    }
    const btCollisionObject* self_;
};
}  // namespace

std::unique_ptr<btCollisionShape> CharacterController::BuildShape(Vector3 scale) const {
    float r = std::fabs(radius) * std::max(scale.x, scale.z);
    return std::make_unique<btCapsuleShape>(r, std::max(std::fabs(height) * scale.y - 2.0f * r, 0.0f));
}

CollisionFlags CharacterController::Move(Vector3 motion) {
    // Cleared before the early return, so a controller that is not live also stops being grounded.
    collisionFlags_ = CollisionFlags::None;
    if (!Engine::Exists() || !IsLive()) return collisionFlags_;
    PhysicsWorld& world = Engine::Get().GetSystem<PhysicsWorld>();
    // Must come before CurrentShape and ownBody, which only return what an earlier sync built.
    world.Sync();
    auto* shape = static_cast<btConvexShape*>(CurrentShape());
    const btCollisionObject* self = ownBody() ? &ownBody()->object() : nullptr;
    Transform* t = transform();
    Vector3 start = t->position();
    Vector3 offset = t->rotation() * Vector3::Scale(center, t->lossyScale());
    Vector3 at = start + offset;
    btQuaternion q = ToBt(t->rotation());
    // A 45 degree limit gives about 0.707: a normal with y 0.8 counts as ground, one with y 0.6 as
    // a side.
    float groundCos = std::cos(slopeLimit * Mathf::Deg2Rad);
    Vector3 remaining = motion;
    for (int i = 0; i < kSlideIterations && remaining.magnitude() > 1e-5f; ++i) {
        // The sweep reaches a skin further than the move, so a surface within the skin still counts.
        float length = remaining.magnitude();
        Vector3 direction = remaining / length;
        btVector3 from = ToBt(at), to = ToBt(at + direction * (length + skinWidth));
        SweepResult sweep(self, from, to);
        world.bullet().convexSweepTest(shape, btTransform(q, from), btTransform(q, to), sweep);
        if (!sweep.hasHit()) {
            at += remaining;
            break;
        }
        // To the contact, then a skin back out along the surface normal.
        float hitDistance = (length + skinWidth) * sweep.m_closestHitFraction;
        Vector3 normal = FromBt(sweep.m_hitNormalWorld.normalized());
        at += direction * hitDistance + normal * skinWidth;
        collisionFlags_ = collisionFlags_ | (normal.y >= groundCos    ? CollisionFlags::Below
                                             : normal.y <= -groundCos ? CollisionFlags::Above
                                                                      : CollisionFlags::Sides);
        // The hit distance includes the skin, so it can exceed the length: with length 0.1, skin
        // 0.08 and fraction 1 it is 0.18, and nothing remains.
        remaining = direction * std::max(length - hitDistance, 0.0f);
        // Dropping the part along the normal leaves motion parallel to the surface for the next
        // sweep.
        remaining -= normal * Vector3::Dot(remaining, normal);
    }
    t->SetPosition(at - offset);
    float dt = Time::deltaTime;
    // Measured from the actual displacement, so running into a wall lowers it; a zero time step
    // gives zero instead of a division by zero.
    velocity_ = dt > 0.0f ? (t->position() - start) / dt : Vector3::zero();
    return collisionFlags_;
}

bool CharacterController::SimpleMove(Vector3 speed) {
    // On the ground a step's worth of gravity still presses down, so the ground stays detected.
    fallSpeed_ = (isGrounded() ? 0.0f : fallSpeed_) + Physics::gravity.y * Time::deltaTime;
    // The caller's speed.y is ignored. With gravity -10 and a 0.02 step, a grounded call starts
    // from -0.2 and moves down 0.004; airborne calls keep adding to the speed.
    Vector3 motion(speed.x, fallSpeed_, speed.z);
    Move(motion * Time::deltaTime);
    return isGrounded();
}

}  // namespace stel

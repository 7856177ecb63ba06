#pragma once
// A body moved by the physics world. Dynamic bodies write their pose back to the transform after each
// step; kinematic ones follow the transform (or MovePosition) and push dynamic bodies aside. The
// settings below are read at every step, so they may change at run time.
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/ForceMode.h"
#include "engine/physics/RigidbodyConstraints.h"

namespace stel {

class Collider;
class PhysicsBody;
class PhysicsWorld;

class Rigidbody : public Component {
public:
    Rigidbody();
    Rigidbody(const Rigidbody& other);
    ~Rigidbody() override;

    float mass = 1.0f;
    float drag = 0.0f;          // linear damping per second
    float angularDrag = 0.05f;  // angular damping per second
    bool useGravity = true;
    bool isKinematic = false;
    RigidbodyConstraints constraints = RigidbodyConstraints::None;
    void SetFreezeRotation(bool freeze);
    bool freezeRotation() const { return HasConstraint(constraints, RigidbodyConstraints::FreezeRotation); }

    Vector3 velocity() const { return velocity_; }
    void SetVelocity(Vector3 v);
    Vector3 angularVelocity() const { return angularVelocity_; }  // radians per second
    void SetAngularVelocity(Vector3 w);
    Vector3 position() const;
    Quaternion rotation() const;

    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(Vector3 force, Vector3 position, ForceMode mode = ForceMode::Force);
    // A push away from position, weaker with distance and none beyond radius (radius 0: no falloff);
    // upwardsModifier lowers the centre of the blast so bodies are also lifted.
    void AddExplosionForce(float force, Vector3 position, float radius, float upwardsModifier = 0.0f,
                           ForceMode mode = ForceMode::Force);
    // Kinematic: moves there during the next step, pushing what it meets. Dynamic: a teleport.
    void MovePosition(Vector3 position);
    void MoveRotation(Quaternion rotation);
    bool IsSleeping() const;
    void WakeUp();

    // On an active object of a loaded scene.
    bool IsLive() const;

private:
    // The physics world's side of a body, for the world and the parts of it that step with bodies.
    friend class ContactTracker;
    friend class HingeJoint;
    friend class PhysicsWorld;
    // carried: the live colliders that move with this body.
    void SyncToWorld(PhysicsWorld& world, const std::vector<Collider*>& carried);
    void ReadBack();
    PhysicsBody* body() const { return body_.get(); }
    Vector3 velocityBeforeStep() const { return velocityBeforeStep_; }

    void Register();
    void SyncParts(const std::vector<Collider*>& carried);
    void SyncMode();
    void SyncPose();
    void ApplyPending();
    // Splits a push of the given mode into momentum and a mass-free change of velocity.
    static void Accumulate(Vector3 amount, ForceMode mode, Vector3& impulse, Vector3& velocityChange);

    std::unique_ptr<PhysicsBody> body_;
    Vector3 velocity_, angularVelocity_, velocityBeforeStep_;
    bool velocityDirty_ = false;
    Vector3 pendingImpulse_, pendingVelocityChange_;
    Vector3 pendingAngularImpulse_, pendingAngularVelocityChange_;
    std::optional<Vector3> targetPosition_;
    std::optional<Quaternion> targetRotation_;
    Vector3 writtenPosition_;  // the pose last written to the transform, to notice teleports
    Quaternion writtenRotation_;
};

}  // namespace stel

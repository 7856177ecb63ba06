/*
 * Keeps a Bullet rigid body in step with the component's settings and Transform. Setters and force
 * calls only record what is wanted; SyncToWorld later applies it in a fixed order: parts, mode,
 * pose, then velocities and pushes. After the step ReadBack copies velocities back and, for a
 * dynamic body, the pose. The written pose is the shared memory between the two directions: a
 * Transform that differs from it was moved by other code, and the body is teleported there.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorld.h"

namespace stel {

namespace {
constexpr float kTeleportTolerance = 1e-4f;

// Bullet multiplies velocity by (1 - damping)^dt, so this form makes it decay as exp(-drag * dt)
// whatever the step length. A drag of 1 gives 0.632, which leaves about 0.98 of the speed after a
// step of 0.02. Negative drag counts as zero.
btScalar Damping(float perSecond) {
    return btScalar(1.0f - std::exp(-std::max(perSecond, 0.0f)));
}

// Bullet scales motion on each axis by these factors: 0 freezes the axis, 1 leaves it free.
btVector3 Factor(RigidbodyConstraints c, RigidbodyConstraints x, RigidbodyConstraints y,
                 RigidbodyConstraints z) {
    return {HasConstraint(c, x) ? 0.0f : 1.0f, HasConstraint(c, y) ? 0.0f : 1.0f,
            HasConstraint(c, z) ? 0.0f : 1.0f};
}

// The radius below which a moving body sweeps its path each step instead of jumping.
btScalar SweepRadius(btCollisionShape* shape) {
    btVector3 center;
    btScalar radius;
    shape->getBoundingSphere(center, radius);
    return radius;
}
}  // namespace

Rigidbody::Rigidbody() {
    Register();
}

// The copy takes settings and velocities but no Bullet body, queued pushes or move targets. The
// dirty flag makes the first sync write the copied velocities into the new body when it is
// dynamic.
Rigidbody::Rigidbody(const Rigidbody& other)
    : Component(other),
      mass(other.mass),
      drag(other.drag),
      angularDrag(other.angularDrag),
      useGravity(other.useGravity),
      isKinematic(other.isKinematic),
      constraints(other.constraints),
      velocity_(other.velocity_),
      angularVelocity_(other.angularVelocity_),
      velocityDirty_(true) {
    Register();
}

void Rigidbody::Register() {
    if (Engine::Exists()) Engine::Get().GetSystem<PhysicsWorld>().Register(this);
}

Rigidbody::~Rigidbody() {
    if (Engine::Exists())
        if (auto* world = Engine::Get().FindSystem<PhysicsWorld>()) world->Unregister(this);
    // Must follow Unregister, so that joints have been told to forget this body before its Bullet
    // object is destroyed.
    body_.reset();
}

bool Rigidbody::IsLive() const {
    GameObject* go = gameObject();
    return go && go->activeInHierarchy() && go->scene() && go->scene()->isLoaded();
}

void Rigidbody::SetFreezeRotation(bool freeze) {
    // Only the rotation bits are cleared and set, so the other constraints keep their values.
    int bits = static_cast<int>(constraints) & ~static_cast<int>(RigidbodyConstraints::FreezeRotation);
    if (freeze) bits |= static_cast<int>(RigidbodyConstraints::FreezeRotation);
    constraints = static_cast<RigidbodyConstraints>(bits);
}

void Rigidbody::SetVelocity(Vector3 v) {
    velocity_ = v;
    velocityDirty_ = true;
}

void Rigidbody::SetAngularVelocity(Vector3 w) {
    angularVelocity_ = w;
    velocityDirty_ = true;
}

Vector3 Rigidbody::position() const {
    return transform()->position();
}
Quaternion Rigidbody::rotation() const {
    return transform()->rotation();
}

// Sorts a push by whether mass matters: impulses are divided by mass or inertia when applied,
// velocity changes are not. The two continuous modes are scaled by the fixed step, so they are
// meant to be called once per step: a force of 10 with a step of 0.02 adds an impulse of 0.2.
// Calls add up until ApplyPending spends them.
void Rigidbody::Accumulate(Vector3 amount, ForceMode mode, Vector3& impulse, Vector3& velocityChange) {
    switch (mode) {
        case ForceMode::Force:
            impulse += amount * Time::fixedDeltaTime;
            break;
        case ForceMode::Impulse:
            impulse += amount;
            break;
        case ForceMode::Acceleration:
            velocityChange += amount * Time::fixedDeltaTime;
            break;
        case ForceMode::VelocityChange:
            velocityChange += amount;
            break;
    }
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    if (!isKinematic) Accumulate(force, mode, pendingImpulse_, pendingVelocityChange_);
}

void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
    if (!isKinematic) Accumulate(torque, mode, pendingAngularImpulse_, pendingAngularVelocityChange_);
}

void Rigidbody::AddForceAtPosition(Vector3 force, Vector3 at, ForceMode mode) {
    AddForce(force, mode);
    // The lever arm runs from the object's position to the point, so a force along that line adds
    // no torque.
    AddTorque(Vector3::Cross(at - position(), force), mode);
}

// Pushes away from a centre lowered by upwardsModifier, which tilts the push upwards. The range
// check uses the real point, while direction and falloff use the lowered centre. With force 100,
// radius 10, no modifier and a body 5 away, the falloff is 0.5 and the push 50. A radius of zero
// or less means no range limit and full strength. A body right at the centre is pushed straight
// up, which avoids dividing by zero.
void Rigidbody::AddExplosionForce(float force, Vector3 at, float radius, float upwardsModifier,
                                  ForceMode mode) {
    Vector3 center = at - Vector3::up() * upwardsModifier;
    Vector3 away = position() - center;
    float distance = away.magnitude();
    if (radius > 0.0f && Vector3::Distance(position(), at) > radius) return;
    float falloff = radius > 0.0f ? 1.0f - Mathf::Clamp01(distance / radius) : 1.0f;
    Vector3 direction = distance > 1e-5f ? away / distance : Vector3::up();
    AddForce(direction * (force * falloff), mode);
}

void Rigidbody::MovePosition(Vector3 p) {
    // Only stored: the Transform moves at the next sync, and the last call before it wins.
    targetPosition_ = p;
}
void Rigidbody::MoveRotation(Quaternion q) {
    targetRotation_ = q;
}

bool Rigidbody::IsSleeping() const {
    if (!body_ || isKinematic) return false;
    int state = body_->object().getActivationState();
    // WANTS_DEACTIVATION is a body ready to sleep that still waits for the rest of its island.
    return state == ISLAND_SLEEPING || state == WANTS_DEACTIVATION;
}

void Rigidbody::WakeUp() {
    if (body_) body_->object().activate(true);
}

// ---- the world's side ------------------------------------------------------------------------

void Rigidbody::SyncToWorld(PhysicsWorld& world, const std::vector<Collider*>& carried) {
    if (!IsLive()) {
        // The Bullet body is kept while the object is not live, so coming back only has to place
        // it again.
        if (body_) body_->Leave();
        return;
    }
    if (!body_) {
        // No motion state is given, so poses pass directly through the world transform; the
        // PhysicsBody constructor supplies an empty shape until SyncParts runs.
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, nullptr);
        body_ = std::make_unique<PhysicsBody>(world.bullet(), std::make_unique<btRigidBody>(info));
        writtenPosition_ = position();
        writtenRotation_ = rotation();
        body_->object().setWorldTransform(ToBt(writtenPosition_, writtenRotation_));
        body_->object().setInterpolationWorldTransform(body_->object().getWorldTransform());
    }
    // Mode needs the shape from the parts for inertia and sweep size, and pushes need the mass and
    // factors set by the mode.
    SyncParts(carried);
    SyncMode();
    SyncPose();
    ApplyPending();
    // Taken after the pushes, because ReadBack replaces velocity_ with the outcome of the step.
    velocityBeforeStep_ = velocity_;
}

void Rigidbody::SyncParts(const std::vector<Collider*>& carried) {
    // Part poses are relative to the body: with no rotation, a body at (5, 0, 0) and a collider at
    // (5, 2, 0) give (0, 2, 0).
    btTransform inverse = ToBt(position(), rotation()).inverse();
    std::vector<PhysicsBody::Part> parts;
    for (Collider* c : carried) {
        Transform* t = c->transform();
        // Called before shapeVersion() so that the version read below belongs to the shape for
        // this scale.
        c->ShapeFor(t->lossyScale());
        parts.push_back(
            {c, c->shapeVersion(), inverse * ToBt(t->position(), t->rotation()) * c->LocalPose()});
    }
    body_->SetParts(parts);
}

void Rigidbody::SyncMode() {
    btRigidBody& rb = *body_->rigidBody();
    PhysicsBody::Kind kind = isKinematic ? PhysicsBody::Kind::Kinematic : PhysicsBody::Kind::Dynamic;
    if (isKinematic) {
        // Zero mass makes Bullet set the static flag, so the flags are corrected after this call,
        // not before.
        rb.setMassProps(0, btVector3(0, 0, 0));
        rb.setCollisionFlags((rb.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT) &
                             ~btCollisionObject::CF_STATIC_OBJECT);
        rb.setActivationState(DISABLE_DEACTIVATION);
    } else {
        rb.setCollisionFlags(rb.getCollisionFlags() &
                             ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT));
        // Bullet treats zero mass as immovable, so zero and negative masses are raised to a tiny
        // positive one.
        float m = std::max(mass, 1e-4f);
        btVector3 inertia(1, 1, 1);
        // Without parts the shape is the empty one, which has no inertia to calculate, so the unit
        // inertia stays.
        if (!body_->parts().empty()) rb.getCollisionShape()->calculateLocalInertia(m, inertia);
        // setGravity below stores a force worked out from this mass, so the mass has to be set
        // first.
        rb.setMassProps(m, inertia);
        // Forced because a plain setActivationState cannot leave DISABLE_DEACTIVATION, the state a
        // kinematic body was given. Bodies already in the world as dynamic are skipped, or they
        // could never fall asleep.
        if (body_->kind() != PhysicsBody::Kind::Dynamic || !body_->inWorld())
            rb.forceActivationState(ACTIVE_TAG);
        rb.setLinearFactor(Factor(constraints, RigidbodyConstraints::FreezePositionX,
                                  RigidbodyConstraints::FreezePositionY,
                                  RigidbodyConstraints::FreezePositionZ));
        rb.setAngularFactor(Factor(constraints, RigidbodyConstraints::FreezeRotationX,
                                   RigidbodyConstraints::FreezeRotationY,
                                   RigidbodyConstraints::FreezeRotationZ));
        // Fast small bodies sweep their path, so a bullet cannot pass through a thin target.
        btScalar radius = SweepRadius(rb.getCollisionShape());
        // A bounding radius of 0.4 gives 0.2 for both: a step longer than 0.2 is swept with a
        // sphere of that radius.
        rb.setCcdMotionThreshold(radius * 0.5f);
        rb.setCcdSweptSphereRadius(radius * 0.5f);
    }
    rb.setDamping(Damping(drag), Damping(angularDrag));
    // Enters again when the kind changed, since Bullet takes the collision group and mask only on
    // entry.
    body_->Place(kind);
    // A body re-entering the world takes the world's gravity; ours is per body.
    rb.setGravity(useGravity && !isKinematic ? ToBt(Physics::gravity) : btVector3(0, 0, 0));
    rb.updateInertiaTensor();
}

void Rigidbody::SyncPose() {
    btRigidBody& rb = *body_->rigidBody();
    Transform* t = transform();
    // The exchange empties the target, so a move is carried out once and later syncs do not repeat
    // it.
    if (targetPosition_) t->SetPosition(*std::exchange(targetPosition_, std::nullopt));
    if (targetRotation_) t->SetRotation(*std::exchange(targetRotation_, std::nullopt));
    Vector3 p = position();
    Quaternion q = rotation();
    // The tolerance keeps rounding on the way through the Transform from counting as a teleport,
    // which would keep waking the body.
    bool moved = (p - writtenPosition_).sqrMagnitude() > kTeleportTolerance * kTeleportTolerance ||
                 Quaternion::Angle(q, writtenRotation_) > 0.01f;
    if (!isKinematic && !moved) return;
    btTransform pose = ToBt(p, q);
    rb.setWorldTransform(pose);
    // For a kinematic body the interpolation pose is left alone: Bullet derives its velocity from
    // the gap between the two poses. A teleported dynamic body gets both, and is woken so that it
    // reacts to its new place.
    if (!isKinematic) {
        rb.setInterpolationWorldTransform(pose);
        rb.activate(true);
    }
    writtenPosition_ = p;
    writtenRotation_ = q;
}

void Rigidbody::ApplyPending() {
    btRigidBody& rb = *body_->rigidBody();
    if (isKinematic) {
        // Pushes queued before the switch to kinematic are dropped, so they cannot fire when the
        // body turns dynamic again.
        pendingImpulse_ = pendingVelocityChange_ = pendingAngularImpulse_ =
            pendingAngularVelocityChange_ = {};
        velocityDirty_ = false;
        return;
    }
    // Set velocities go in first, so that pushes from the same frame add to them instead of being
    // overwritten.
    if (velocityDirty_) {
        rb.setLinearVelocity(ToBt(velocity_));
        rb.setAngularVelocity(ToBt(angularVelocity_));
        velocityDirty_ = false;
    }
    bool pushed = pendingImpulse_.sqrMagnitude() > 0 || pendingVelocityChange_.sqrMagnitude() > 0 ||
                  pendingAngularImpulse_.sqrMagnitude() > 0 ||
                  pendingAngularVelocityChange_.sqrMagnitude() > 0;
    if (!pushed) return;
    rb.applyCentralImpulse(ToBt(pendingImpulse_));
    // The impulse calls apply the axis factors themselves; a direct velocity change does not, so
    // frozen axes are masked here by hand.
    rb.setLinearVelocity(rb.getLinearVelocity() + ToBt(pendingVelocityChange_) * rb.getLinearFactor());
    rb.applyTorqueImpulse(ToBt(pendingAngularImpulse_));
    rb.setAngularVelocity(rb.getAngularVelocity() +
                          ToBt(pendingAngularVelocityChange_) * rb.getAngularFactor());
    rb.activate(true);
    // Sync also runs before ray queries, so the queue is emptied here to keep one push from
    // counting again in the fixed step.
    pendingImpulse_ = pendingVelocityChange_ = pendingAngularImpulse_ = pendingAngularVelocityChange_ = {};
    // Lets readers of the velocity see the push before the step has run.
    velocity_ = FromBt(rb.getLinearVelocity());
    angularVelocity_ = FromBt(rb.getAngularVelocity());
}

void Rigidbody::ReadBack() {
    if (!body_ || !body_->inWorld()) return;
    btRigidBody& rb = *body_->rigidBody();
    velocity_ = FromBt(rb.getLinearVelocity());
    angularVelocity_ = FromBt(rb.getAngularVelocity());
    // The Transform drives a kinematic body, so only its velocities are read back.
    if (isKinematic) return;
    const btTransform& pose = rb.getWorldTransform();
    // Recorded as written so that the next SyncPose does not take the simulation's own movement
    // for a teleport.
    writtenPosition_ = FromBt(pose.getOrigin());
    writtenRotation_ = FromBt(pose.getRotation());
    transform()->SetPositionAndRotation(writtenPosition_, writtenRotation_);
}

}  // namespace stel

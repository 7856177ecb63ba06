/*
 * Keeps a Bullet hinge constraint matched to the component's bodies. SyncToWorld removes the
 * constraint when a body is not ready or has been exchanged, and builds one when it is wanted and
 * absent. Without a connected body the hinge is fixed to the world. The constraint refers directly
 * to Bullet's rigid bodies, so ForgetBody must run before either of them is destroyed.
 */
#include "engine/physics/HingeJoint.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace stel {

bool HingeJoint::Ready(Rigidbody* rb) {
    return rb && rb->IsLive() && rb->body() && rb->body()->inWorld();
}

HingeJoint::HingeJoint() {
    Register();
}

HingeJoint::HingeJoint(const HingeJoint& other)
    : Component(other), connectedBody(other.connectedBody), anchor(other.anchor), axis(other.axis) {
    Register();
}

void HingeJoint::Register() {
    if (Engine::Exists()) Engine::Get().GetSystem<PhysicsWorld>().Register(this);
}

HingeJoint::~HingeJoint() {
    Break();
    if (Engine::Exists())
        if (auto* world = Engine::Get().FindSystem<PhysicsWorld>()) world->Unregister(this);
}

void HingeJoint::Break() {
    if (!constraint_) return;
    // The world keeps only a pointer, so the constraint leaves it before being freed. world_ is
    // set whenever a constraint is built.
    world_->bullet().removeConstraint(constraint_.get());
    constraint_.reset();
    builtFor_ = builtTo_ = nullptr;
}

void HingeJoint::ForgetBody(Rigidbody* rb) {
    if (rb == builtFor_ || rb == builtTo_) Break();
}

void HingeJoint::SyncToWorld(PhysicsWorld& world) {
    Rigidbody* self = gameObject() ? GetComponent<Rigidbody>() : nullptr;
    Rigidbody* other = connectedBody.get();
    // A connected body that is not ready holds the hinge back instead of pinning it to the world.
    bool wanted = Ready(self) && (!other || Ready(other));
    if (constraint_ && (!wanted || self != builtFor_ || other != builtTo_)) Break();
    // An existing constraint is kept, so a changed anchor or axis takes effect only at the next
    // rebuild.
    if (!wanted || constraint_) return;
    world_ = &world;
    btRigidBody& a = *self->body()->rigidBody();
    // Bullet's bodies carry no scale, so it goes into the pivot here.
    btVector3 pivotA = ToBt(Vector3::Scale(anchor, transform()->lossyScale()));
    btVector3 axisA = ToBt(axis.normalized());
    if (other) {
        // Maps self's space into the other body's, so both pivots mark the same world point at the
        // current poses.
        btTransform toB =
            ToBt(other->position(), other->rotation()).inverse() * ToBt(self->position(), self->rotation());
        btVector3 pivotB = toB * pivotA;
        btVector3 axisB = toB.getBasis() * axisA;
        constraint_ =
            std::make_unique<btHingeConstraint>(a, *other->body()->rigidBody(), pivotA, pivotB, axisA, axisB);
    } else {
        constraint_ = std::make_unique<btHingeConstraint>(a, pivotA, axisA);
    }
    // Passing true turns off collisions between the two linked bodies.
    world.bullet().addConstraint(constraint_.get(), true);
    builtFor_ = self;
    builtTo_ = other;
}

}  // namespace stel

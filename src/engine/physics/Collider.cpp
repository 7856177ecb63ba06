/*
 * Keeps a collider's Bullet shape, and the collision object it has when no body carries it, in
 * line with its transform and settings. Constructors register the collider with the PhysicsWorld
 * and the destructor takes it out again. SyncStandalone does the upkeep: it skips colliders that
 * have not changed, gets the shape from ShapeFor, then sets pose and flags before placing the
 * object.
 */
#include "engine/physics/Collider.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace stel {

namespace {
Vector3 Abs(Vector3 v) {
    return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)};
}

// What a collider stands as when no body carries it.
PhysicsBody::Kind KindAlone(const Collider& c, bool character) {
    // Being a trigger outweighs being a character.
    if (c.isTrigger)
        return c.attachedRigidbody() ? PhysicsBody::Kind::BodyTrigger : PhysicsBody::Kind::Trigger;
    return character ? PhysicsBody::Kind::Character : PhysicsBody::Kind::Static;
}

}  // namespace

Collider::Collider() {
    Register();
}

// Only the settings are copied. Shape, host and own body start empty, so the copy builds its own.
Collider::Collider(const Collider& other)
    : Behaviour(other), isTrigger(other.isTrigger), center(other.center) {
    Register();
}

void Collider::Register() {
    if (Engine::Exists()) Engine::Get().GetSystem<PhysicsWorld>().Register(this);
}

Collider::~Collider() {
    // The host's compound points at shape_, so it must let go before the shape is freed.
    if (host_) host_->ReleaseParts();
    ownBody_.reset();
    if (Engine::Exists())
        if (auto* world = Engine::Get().FindSystem<PhysicsWorld>()) world->Unregister(this);
}

Rigidbody* Collider::FindAttachedRigidbody() const {
    attachedBody_ = gameObject() ? GetComponentInParent<Rigidbody>() : nullptr;
    bodyLookupVersion_ = GameObject::hierarchyVersion();
    return attachedBody_;
}

bool Collider::IsLive() const {
    GameObject* go = gameObject();
    return go && enabled() && go->activeInHierarchy() && go->scene() && go->scene()->isLoaded();
}

btCollisionShape* Collider::ShapeFor(Vector3 scale) {
    // A mirrored scale gives the same shape: -2 builds as 2.
    scale = Abs(scale);
    ShapeParams params = Params();
    if (shape_ && params == builtParams_ && scale == builtScale_) return shape_.get();
    // Assigning shape_ frees the old shape, which the host may still hold.
    if (host_) host_->ReleaseParts();
    shape_ = BuildShape(scale);
    builtParams_ = params;
    builtScale_ = scale;
    ++shapeVersion_;
    return shape_.get();
}

btTransform Collider::LocalPose() const {
    if (center == Vector3::zero()) return btTransform::getIdentity();
    // The scale keeps its sign here, unlike in ShapeFor: a center of x = 1 under a scale of -2
    // lies at -2, on the mirrored side.
    return btTransform(btQuaternion::getIdentity(), ToBt(Vector3::Scale(center, transform()->lossyScale())));
}

bool Collider::StandaloneUpToDate() const {
    return ownBody_ && ownBody_->inWorld() && ownBody_->kind() == KindAlone(*this, IsCharacter()) &&
           transform()->poseVersion() == syncedPose_ && center == syncedCenter_ && Params() == builtParams_;
}

void Collider::SyncStandalone(PhysicsWorld& world, bool standsAlone) {
    if (!standsAlone) {
        ownBody_.reset();
        return;
    }
    // Most colliders stand still from one step to the next: one with the same pose, shape and kind as
    // at the last pass would only be told again what the world already has.
    if (StandaloneUpToDate()) return;
    Transform* t = transform();
    syncedPose_ = t->poseVersion();
    syncedCenter_ = center;
    // Must run before the part is made, since a rebuild raises shapeVersion_.
    ShapeFor(t->lossyScale());
    if (!ownBody_)
        ownBody_ = std::make_unique<PhysicsBody>(world.bullet(), std::make_unique<btCollisionObject>());
    const PhysicsBody::Part part{this, shapeVersion_, LocalPose()};
    ownBody_->SetParts({&part, 1});
    btCollisionObject& object = ownBody_->object();
    btTransform pose = ToBt(t->position(), t->rotation());
    // Bullet's broadphase keeps its own bounding box, so an object moved while in the world needs
    // it refreshed.
    if (!SameTransform(object.getWorldTransform(), pose)) {
        object.setWorldTransform(pose);
        if (ownBody_->inWorld()) world.bullet().updateSingleAabb(&object);
    }
    const PhysicsBody::Kind kind = KindAlone(*this, IsCharacter());
    if (kind != PhysicsBody::Kind::Static) {
        // Triggers and characters are moved by code, hence kinematic. A trigger also reports
        // overlaps without pushing anything.
        object.setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT |
                                 (isTrigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0));
        object.setActivationState(DISABLE_DEACTIVATION);
    } else {
        object.setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
    }
    // Comes last, because Bullet takes the bounding box from the shape and pose when an object is
    // added.
    ownBody_->Place(kind);
}

}  // namespace stel

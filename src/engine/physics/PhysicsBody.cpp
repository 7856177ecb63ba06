#include "engine/physics/PhysicsBody.h"

#include "engine/physics/Collider.h"

namespace stel {

namespace {
enum Group : int {
    kStatic = 1 << 1,
    kDynamic = 1 << 2,
    kKinematic = 1 << 3,
    kTrigger = 1 << 4,
    kCharacter = 1 << 5,
    kBodyTrigger = 1 << 6,
};

// Pairs that can raise a contact: static and kinematic objects never meet each other, and a trigger
// reports a meeting only when one side moves as a body, as players expect of the reference engines.
int GroupOf(PhysicsBody::Kind kind) {
    switch (kind) {
        case PhysicsBody::Kind::Static:
            return kStatic;
        case PhysicsBody::Kind::Dynamic:
            return kDynamic;
        case PhysicsBody::Kind::Kinematic:
            return kKinematic;
        case PhysicsBody::Kind::Trigger:
            return kTrigger;
        case PhysicsBody::Kind::BodyTrigger:
            return kBodyTrigger;
        case PhysicsBody::Kind::Character:
            return kCharacter;
    }
    return kStatic;
}

int MaskOf(PhysicsBody::Kind kind) {
    switch (kind) {
        case PhysicsBody::Kind::Static:
            return kDynamic | kBodyTrigger;
        case PhysicsBody::Kind::Dynamic:
            return kStatic | kDynamic | kKinematic | kTrigger | kBodyTrigger | kCharacter;
        case PhysicsBody::Kind::Kinematic:
            return kDynamic | kTrigger | kBodyTrigger;
        case PhysicsBody::Kind::Trigger:
            return kDynamic | kKinematic | kCharacter;
        case PhysicsBody::Kind::BodyTrigger:
            return kStatic | kDynamic | kKinematic | kCharacter;
        case PhysicsBody::Kind::Character:
            return kDynamic | kTrigger | kBodyTrigger;
    }
    return 0;
}
}  // namespace

PhysicsBody::PhysicsBody(btDynamicsWorld& world, std::unique_ptr<btCollisionObject> object)
    : world_(world), object_(std::move(object)) {
    object_->setUserPointer(this);
    object_->setCollisionShape(&empty_);
}

PhysicsBody::~PhysicsBody() {
    Leave();
    ReleaseParts();
}

Collider* PhysicsBody::PartCollider(int index) const {
    // A lone part is reported without a child index.
    if (parts_.size() == 1) return parts_[0].collider;
    return index >= 0 && index < static_cast<int>(parts_.size()) ? parts_[index].collider : nullptr;
}

bool PhysicsBody::SetParts(std::span<const Part> parts) {
    bool same = parts.size() == parts_.size() && compound_;
    for (size_t i = 0; same && i < parts.size(); ++i)
        same = parts[i].collider == parts_[i].collider && parts[i].shapeVersion == parts_[i].shapeVersion &&
               SameTransform(parts[i].local, parts_[i].local);
    if (same) return false;
    ReleaseParts();
    parts_.assign(parts.begin(), parts.end());
    for (Part& p : parts_)
        p.collider->SetHost(this);
    Rebuild();
    return true;
}

void PhysicsBody::ReleaseParts() {
    if (parts_.empty() && !compound_) return;
    // The contact algorithms cached for this object point into the old shapes: leave and come back.
    bool wasIn = inWorld_;
    Leave();
    for (Part& p : parts_)
        if (p.collider->host() == this) p.collider->SetHost(nullptr);
    parts_.clear();
    object_->setCollisionShape(&empty_);
    compound_.reset();
    if (wasIn) Place(kind_);
}

void PhysicsBody::Rebuild() {
    bool wasIn = inWorld_;
    Leave();
    compound_ = std::make_unique<btCompoundShape>(true, static_cast<int>(parts_.size()));
    for (Part& p : parts_)
        compound_->addChildShape(p.local, p.collider->CurrentShape());
    // A lone convex part at the origin is carried directly: Bullet sweeps only convex bodies for
    // continuous collision detection.
    bool direct = parts_.size() == 1 && parts_[0].collider->CurrentShape()->isConvex() &&
                  SameTransform(parts_[0].local, btTransform::getIdentity());
    object_->setCollisionShape(parts_.empty() ? static_cast<btCollisionShape*>(&empty_)
                               : direct       ? parts_[0].collider->CurrentShape()
                                              : compound_.get());
    if (wasIn) Place(kind_);
}

void PhysicsBody::Place(Kind kind) {
    if (inWorld_ && kind == kind_) return;
    Leave();
    kind_ = kind;
    if (auto* body = rigidBody())
        world_.addRigidBody(body, GroupOf(kind), MaskOf(kind));
    else
        world_.addCollisionObject(object_.get(), GroupOf(kind), MaskOf(kind));
    inWorld_ = true;
}

void PhysicsBody::Leave() {
    if (!inWorld_) return;
    if (auto* body = rigidBody())
        world_.removeRigidBody(body);
    else
        world_.removeCollisionObject(object_.get());
    inWorld_ = false;
}

}  // namespace stel

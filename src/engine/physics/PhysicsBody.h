#pragma once
// One object in the Bullet world: a compound of collider shapes on a collision object or rigid body.
// Private to the physics library.
#include <memory>
#include <span>
#include <vector>

#include "engine/physics/BulletMath.h"

namespace stel {

class Collider;

class PhysicsBody {
public:
    // Decides which other kinds an object meets in the broadphase.
    // BodyTrigger: a trigger under a Rigidbody, which moves with it and so meets static colliders too.
    enum class Kind { Static, Dynamic, Kinematic, Trigger, BodyTrigger, Character };
    struct Part {
        Collider* collider;
        int shapeVersion;
        btTransform local;  // relative to the object
    };

    PhysicsBody(btDynamicsWorld& world, std::unique_ptr<btCollisionObject> object);
    ~PhysicsBody();
    PhysicsBody(const PhysicsBody&) = delete;
    PhysicsBody& operator=(const PhysicsBody&) = delete;

    // Puts these parts in the compound; true when they differ from the current ones.
    bool SetParts(std::span<const Part> parts);
    // Drops every part (a part's shape is about to go away); the next SetParts rebuilds.
    void ReleaseParts();
    // Enters the world as the given kind, re-entering when the kind changed.
    void Place(Kind kind);
    void Leave();

    bool inWorld() const { return inWorld_; }
    Kind kind() const { return kind_; }
    btCollisionObject& object() { return *object_; }
    btRigidBody* rigidBody() { return btRigidBody::upcast(object_.get()); }
    const std::vector<Part>& parts() const { return parts_; }
    Collider* PartCollider(int index) const;

    static PhysicsBody* Of(const btCollisionObject* object) {
        return static_cast<PhysicsBody*>(object->getUserPointer());
    }

private:
    void Rebuild();

    btDynamicsWorld& world_;
    std::unique_ptr<btCollisionObject> object_;
    std::unique_ptr<btCompoundShape> compound_;
    btEmptyShape empty_;
    std::vector<Part> parts_;
    Kind kind_ = Kind::Static;
    bool inWorld_ = false;
};

}  // namespace stel

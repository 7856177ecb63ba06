#pragma once
// Base of the shapes that rays and bodies meet. A collider follows its transform (position, rotation,
// lossy scale); under a Rigidbody it moves with that body instead.
#include <array>
#include <cstdint>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

class btCollisionShape;
class btTransform;

namespace stel {

class PhysicsBody;
class PhysicsWorld;
class Rigidbody;

class Collider : public Behaviour {
public:
    Collider();
    Collider(const Collider& other);
    ~Collider() override;

    bool isTrigger = false;
    Vector3 center;  // offset of the shape in the object's local space

    // The nearest Rigidbody on this object or a parent; null for a static collider. Every physics pass
    // asks it of every collider, so the answer is kept until the hierarchy changes.
    Rigidbody* attachedRigidbody() const {
        return bodyLookupVersion_ == GameObject::hierarchyVersion() ? attachedBody_ : FindAttachedRigidbody();
    }
    // Enabled, on an active object of a loaded scene.
    bool IsLive() const;

protected:
    using ShapeParams = std::array<float, 6>;
    virtual ShapeParams Params() const = 0;
    virtual std::unique_ptr<btCollisionShape> BuildShape(Vector3 scale) const = 0;
    // Which kind of object the collider stands as when no body carries it.
    virtual bool IsCharacter() const { return false; }
    PhysicsBody* ownBody() const { return ownBody_.get(); }

private:
    // The physics world's side of a collider, for the world and the bodies that carry colliders.
    friend class CharacterController;
    friend class PhysicsBody;
    friend class PhysicsWorld;
    friend class Rigidbody;
    // The shape at this scale, rebuilt when a parameter or the scale changed.
    btCollisionShape* ShapeFor(Vector3 scale);
    btCollisionShape* CurrentShape() const { return shape_.get(); }
    int shapeVersion() const { return shapeVersion_; }
    // Pose of the shape relative to this collider's transform.
    btTransform LocalPose() const;
    PhysicsBody* host() const { return host_; }
    void SetHost(PhysicsBody* body) { host_ = body; }
    // Keeps the collider's own object in the world while it is live and no body carries it, and out of
    // it otherwise.
    void SyncStandalone(PhysicsWorld& world, bool standsAlone);
    // The own object already stands in the world as the collider is now: same kind, pose and shape.
    bool StandaloneUpToDate() const;

    void Register();
    Rigidbody* FindAttachedRigidbody() const;

    std::unique_ptr<btCollisionShape> shape_;
    ShapeParams builtParams_{};
    Vector3 builtScale_;
    int shapeVersion_ = 0;
    PhysicsBody* host_ = nullptr;  // the object whose compound holds shape_
    std::unique_ptr<PhysicsBody> ownBody_;
    // What the own object was last brought in line with.
    uint64_t syncedPose_ = 0;
    Vector3 syncedCenter_;
    mutable Rigidbody* attachedBody_ = nullptr;
    mutable uint64_t bodyLookupVersion_ = UINT64_MAX;
};

}  // namespace stel

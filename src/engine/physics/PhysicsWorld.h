#pragma once
// The physics system: owns the Bullet world, keeps every collider, body and joint in step with its
// transform before each fixed step and each query, and raises the contact callbacks after the step.
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Math.h"
#include "engine/physics/QueryTriggerInteraction.h"
#include "engine/physics/RaycastHit.h"

class btDiscreteDynamicsWorld;

namespace stel {

class Collider;
class HingeJoint;
class Rigidbody;
class ContactTracker;

class PhysicsWorld : public EngineSystem {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;

    // Brings every object in line with its transform; queries call it first.
    void Sync();
    std::vector<RaycastHit> RayHits(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                                    bool hitTriggers);

    int colliderCount() const { return static_cast<int>(colliders_.size()); }

private:
    // The components that join the world, and the parts of it that reach into Bullet.
    friend class CharacterController;
    friend class Collider;
    friend class HingeJoint;
    friend class Rigidbody;
    void Register(Collider* c) { colliders_.push_back(c); }
    void Register(Rigidbody* rb) { bodies_.push_back(rb); }
    void Register(HingeJoint* j) { joints_.push_back(j); }
    void Unregister(Collider* c);
    void Unregister(Rigidbody* rb);
    void Unregister(HingeJoint* j);
    btDiscreteDynamicsWorld& bullet();

    // Stepped by the engine.
    void FixedStep(float dt) override;
    void SceneUnloading() override;

    struct Bullet;
    std::unique_ptr<Bullet> bullet_;
    std::unique_ptr<ContactTracker> contacts_;
    std::vector<Collider*> colliders_;
    std::vector<Rigidbody*> bodies_;
    std::vector<HingeJoint*> joints_;
    // Scratch of Sync: the colliders each body carries, and whether each collider is live with none.
    std::unordered_map<Rigidbody*, std::vector<Collider*>> carried_;
    std::vector<char> standsAlone_;
};

}  // namespace stel

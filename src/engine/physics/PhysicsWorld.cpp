#include "engine/physics/PhysicsWorld.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/Rigidbody.h"

namespace stel {

namespace {
// Bullet needs a finite ray; nothing in a level is this far away.
constexpr float kLongestRay = 1.0e5f;

// Every object whose bounds the ray crosses; the exact test per collider follows.
struct RayCandidates : btBroadphaseRayCallback {
    // Fills in the fields the broadphase tree uses for its box tests. A zero component gets a huge
    // inverse rather than a division by zero: direction (0, 0, -1) gives inverses (large, large,
    // -1) and signs (0, 0, 1). The two points must differ, which RayHits sees to by refusing zero
    // directions and lengths.
    RayCandidates(const btVector3& from, const btVector3& to) {
        btVector3 direction = (to - from).normalized();
        for (int i = 0; i < 3; ++i) {
            m_rayDirectionInverse[i] = direction[i] == 0 ? BT_LARGE_FLOAT : 1 / direction[i];
            m_signs[i] = m_rayDirectionInverse[i] < 0;
        }
        m_lambda_max = direction.dot(to - from);
    }
    bool process(const btBroadphaseProxy* proxy) override {
        objects.push_back(static_cast<btCollisionObject*>(proxy->m_clientObject));
        return true;
    }
    std::vector<btCollisionObject*> objects;
};

bool InMask(const Collider* c, int layerMask) {
    // Layer 3 with mask 8 gives 8 >> 3 = 1, a match; mask 4 gives 0.
    return (layerMask >> c->gameObject()->layer) & 1;
}

// Bullet's pools start with room for 4096 contacts and 4096 pair algorithms, written through at
// once (4 MB); a range holds a few dozen bodies, and past its pools Bullet allocates as it goes.
btDefaultCollisionConstructionInfo PoolSizes() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 256;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 256;
    return info;
}

}  // namespace

// The order matters: the world holds pointers to the four members above it, so it must be built
// last and destroyed first.
struct PhysicsWorld::Bullet {
    btDefaultCollisionConfiguration configuration{PoolSizes()};
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

PhysicsWorld::PhysicsWorld()
    : bullet_(std::make_unique<Bullet>()), contacts_(std::make_unique<ContactTracker>()) {
    bullet_->world.setGravity(ToBt(Physics::gravity));
    // A standalone collider refreshes its bounds when it moves and kinematic bodies never sleep, so
    // Bullet need refresh only the bodies that are awake.
    bullet_->world.setForceUpdateAllAabbs(false);
}

// Defined here because the unique_ptr members need the complete types Bullet and ContactTracker to
// delete them.
PhysicsWorld::~PhysicsWorld() = default;

btDiscreteDynamicsWorld& PhysicsWorld::bullet() {
    return bullet_->world;
}

void PhysicsWorld::Unregister(Collider* c) {
    std::erase(colliders_, c);
}

void PhysicsWorld::Unregister(Rigidbody* rb) {
    // The map is keyed by pointer, so an entry left behind would outlive its body.
    carried_.erase(rb);
    for (HingeJoint* j : joints_)
        j->ForgetBody(rb);
    std::erase(bodies_, rb);
}

void PhysicsWorld::Unregister(HingeJoint* j) {
    std::erase(joints_, j);
}

void PhysicsWorld::Sync() {
    // A range of rings and boards has no body at all: then every live collider stands alone.
    if (bodies_.empty() && joints_.empty()) {
        for (Collider* c : colliders_)
            c->SyncStandalone(*this, c->IsLive());
        return;
    }
    // Where each collider stands, and which live body carries which, worked out once per pass.
    for (auto& [rb, parts] : carried_)
        parts.clear();
    standsAlone_.resize(colliders_.size());
    for (size_t i = 0; i < colliders_.size(); ++i) {
        Collider* c = colliders_[i];
        const bool live = c->IsLive();
        standsAlone_[i] = live;
        if (!live || c->isTrigger) continue;
        Rigidbody* rb = c->attachedRigidbody();
        if (!rb || !rb->IsLive()) continue;
        carried_[rb].push_back(c);
        standsAlone_[i] = false;
    }
    for (Rigidbody* rb : bodies_)
        rb->SyncToWorld(*this, carried_[rb]);
    for (size_t i = 0; i < colliders_.size(); ++i)
        colliders_[i]->SyncStandalone(*this, standsAlone_[i]);
    for (HingeJoint* j : joints_)
        j->SyncToWorld(*this);
}

void PhysicsWorld::FixedStep(float dt) {
    Sync();
    // One substep of exactly dt, so Bullet neither splits the step nor interpolates over it.
    bullet_->world.stepSimulation(dt, 1, dt);
    for (Rigidbody* rb : bodies_)
        rb->ReadBack();
    // Runs after ReadBack, so the transforms already show the result of the step.
    contacts_->Update(bullet_->dispatcher);
}

void PhysicsWorld::SceneUnloading() {
    contacts_->Clear();
}

std::vector<RaycastHit> PhysicsWorld::RayHits(Vector3 origin, Vector3 direction, float maxDistance,
                                              int layerMask, bool hitTriggers) {
    std::vector<RaycastHit> hits;
    direction = direction.normalized();
    maxDistance = std::min(maxDistance, kLongestRay);
    // Written as a negated comparison so that a NaN distance is refused too.
    if (direction == Vector3::zero() || !(maxDistance > 0.0f)) return hits;
    Sync();
    btVector3 from = ToBt(origin), to = ToBt(origin + direction * maxDistance);
    RayCandidates candidates(from, to);
    bullet_->broadphase.rayTest(from, to, candidates);
    btTransform fromPose(btQuaternion::getIdentity(), from), toPose(btQuaternion::getIdentity(), to);
    for (btCollisionObject* object : candidates.objects) {
        PhysicsBody* body = PhysicsBody::Of(object);
        for (const PhysicsBody::Part& part : body->parts()) {
            Collider* c = part.collider;
            if ((c->isTrigger && !hitTriggers) || !InMask(c, layerMask)) continue;
            // A fresh result per part gives each collider its own nearest hit, even when several
            // share one object.
            btCollisionWorld::ClosestRayResultCallback result(from, to);
            btCollisionWorld::rayTestSingle(fromPose, toPose, object, c->CurrentShape(),
                                            object->getWorldTransform() * part.local, result);
            if (!result.hasHit()) continue;
            // The ray is maxDistance long, so a fraction of 0.25 on a ray of 40 is a distance of
            // 10.
            hits.push_back({c, c->attachedRigidbody(), c->transform(), FromBt(result.m_hitPointWorld),
                            FromBt(result.m_hitNormalWorld.normalized()),
                            result.m_closestHitFraction * maxDistance});
        }
    }
    return hits;
}

}  // namespace stel

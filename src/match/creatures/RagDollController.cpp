/*
 * Switches a creature's child bodies between animated and physical. Record collects them once into
 * parts_, which ActivateRagdollParts, ApplyVelocity and Raycast then go through. Start holds the
 * parts, but the next FixedUpdate of an enabled controller lets them go, so the component's
 * enabled state decides which form lasts.
 */
#include "match/creatures/RagDollController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"

namespace stel {

void RagDollController::Start() {
    Record();
    ActivateRagdollParts(false);
}

void RagDollController::Record() {
    // Both Start and ActivateRagdollParts call this; the flag keeps the parts from being listed
    // twice.
    if (recorded_) return;
    recorded_ = true;
    Rigidbody* own = GetComponent<Rigidbody>();
    for (Rigidbody* body : gameObject()->GetComponentsInChildren<Rigidbody>(true)) {
        // The creature's own body is not a part, so switching the ragdoll leaves it as it is.
        if (body == own) continue;
        parts_.push_back({Ref<Rigidbody>(body),
                          Ref<HingeJoint>(body->gameObject()->GetComponent<HingeJoint>()),
                          body->transform()->localPosition(), body->transform()->localRotation()});
    }
}

void RagDollController::FixedUpdate() {
    if (!active_) ActivateRagdollParts(true);
}

// A part's collider, or the one of its child named after it with "_ColliderRotator".
Collider* RagDollController::ColliderOf(const Part& part) const {
    GameObject* go = part.body->gameObject();
    if (Transform* rotator = go->transform()->Find(go->name + "_ColliderRotator"))
        if (auto* c = rotator->gameObject()->GetComponent<Collider>()) return c;
    return go->GetComponent<Collider>();
}

void RagDollController::ActivateRagdollParts(bool on) {
    Record();  // a controller kept disabled until the fall has not started yet
    active_ = on;
    for (const Part& part : parts_) {
        if (!part.body) continue;
        // Held parts are triggers that follow the animation; released ones collide and obey
        // physics. Both flags are switched together, as a solid collider on a kinematic body would
        // push things without falling.
        if (Collider* c = ColliderOf(part)) c->isTrigger = !on;
        part.body->isKinematic = !on;
    }
}

void RagDollController::ApplyVelocity(Vector3 v) {
    for (const Part& part : parts_)
        if (part.body) part.body->SetVelocity(v);
}

// RaycastAll promises no order, so the hits are sorted by distance first. Colliders that belong to
// no part are passed over, so an object in front does not block the search. When nothing matches,
// hit is left unchanged.
bool RagDollController::Raycast(const Ray& ray, RaycastHit& hit, float distance) const {
    std::vector<RaycastHit> hits = Physics::RaycastAll(ray, distance);
    std::sort(hits.begin(), hits.end(),
              [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    for (const RaycastHit& candidate : hits)
        for (const Part& part : parts_)
            if (part.body && candidate.collider == ColliderOf(part)) {
                hit = candidate;
                return true;
            }
    return false;
}

}  // namespace stel

/*
 * Turns every ray query into one call, then narrows the answer. The Raycast overloads lead to the
 * first RaycastAll, which has PhysicsWorld::RayHits collect one hit per collider and sorts them by
 * distance. The bool forms then keep the first hit or just report that there was one. A query is
 * not a pure read: RayHits syncs the physics world with the transforms before it casts.
 */
#include "engine/physics/Physics.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"

namespace stel {

namespace {
bool HitsTriggers(QueryTriggerInteraction q) {
    // The global setting is read at each call, so changing it affects the next query. Ignore
    // matches neither test and gives false.
    return q == QueryTriggerInteraction::UseGlobal ? Physics::queriesHitTriggers
                                                   : q == QueryTriggerInteraction::Collide;
}
}  // namespace

std::vector<RaycastHit> Physics::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance,
                                            int layerMask, QueryTriggerInteraction triggers) {
    if (!Engine::Exists()) return {};
    auto hits = Engine::Get().GetSystem<PhysicsWorld>().RayHits(origin, direction, maxDistance, layerMask,
                                                                HitsTriggers(triggers));
    // RayHits returns hits in broadphase order, and Raycast relies on the front one being the
    // nearest.
    std::sort(hits.begin(), hits.end(),
              [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                                            QueryTriggerInteraction triggers) {
    return RaycastAll(ray.origin, ray.direction, maxDistance, layerMask, triggers);
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    auto hits = RaycastAll(origin, direction, maxDistance, layerMask, triggers);
    // On a miss the caller's hit keeps whatever it held before.
    if (hits.empty()) return false;
    hit = hits.front();
    return true;
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    RaycastHit ignored;
    return Raycast(origin, direction, ignored, maxDistance, layerMask, triggers);
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    return Raycast(ray.origin, ray.direction, hit, maxDistance, layerMask, triggers);
}

}  // namespace stel

/*
 * Declares the static entry points for ray queries, along with the layer masks and the mutable
 * settings they and the simulation read. Callers need no instance, and a call made while no engine
 * exists finds nothing.
 */
#pragma once
// Queries on the physics world and its global settings.
#include <limits>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ray.h"
#include "engine/physics/QueryTriggerInteraction.h"
#include "engine/physics/RaycastHit.h"

namespace stel {

struct Physics {
    // A layer number, not a mask: it has to be shifted into a bit before it can be combined with a
    // layerMask.
    static constexpr int IgnoreRaycastLayer = 2;
    static constexpr int AllLayers = ~0;
    // 1 << 2 is 4, and ~4 has every bit set except bit 2, so only objects on layer 2 are left out.
    static constexpr int DefaultRaycastLayers = ~(1 << IgnoreRaycastLayer);
    // Accepted as a distance, but RayHits cuts it to its own longest finite ray.
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    // Each dynamic body that uses gravity copies this on every sync, so a change takes effect from
    // the next sync.
    static inline Vector3 gravity{0.0f, -9.81f, 0.0f};
    static inline bool queriesHitTriggers = true;

    // The nearest collider along the ray within maxDistance whose object's layer is in layerMask.
    static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance = Infinity,
                        int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(Vector3 origin, Vector3 direction, float maxDistance = Infinity,
                        int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Infinity,
                        int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Every collider along the ray, nearest first.
    static std::vector<RaycastHit> RaycastAll(
        Vector3 origin, Vector3 direction, float maxDistance = Infinity, int layerMask = DefaultRaycastLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static std::vector<RaycastHit> RaycastAll(
        const Ray& ray, float maxDistance = Infinity, int layerMask = DefaultRaycastLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
};

}  // namespace stel

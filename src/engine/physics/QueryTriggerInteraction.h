#pragma once

namespace stel {

// Whether a ray query reports trigger colliders.
enum class QueryTriggerInteraction : int {
    UseGlobal = 0,  // as Physics::queriesHitTriggers says
    Ignore = 1,
    Collide = 2,
};

}  // namespace stel

/*
 * Publishes itself as the shared instance and notes the waking time.
 */
#include "match/props/MissileShoot.h"

#include "engine/core/Time.h"

namespace stel {

void MissileShoot::Awake() {
    instance = this;
    missileCheckTime = Time::time;
}

}  // namespace stel

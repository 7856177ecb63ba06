#pragma once
// The shooter templates (one per catalogue weapon, named "Sniper_<ID>") and the bullet with its slowed
// and fast hit cameras.
#include <string>

#include "engine/core/GameObject.h"
#include "match/SC_Bullet.h"

namespace stel {

struct ShooterTemplates {
    // The bullet crosses any target in a fixed time whatever the distance (its speed is multiplied by
    // the distance), so one speed serves every level up to MaxTargetDistance without a physics step
    // outrunning the look-ahead ray.
    static constexpr float BulletSpeed = 0.2f;
    static constexpr float LookAhead = 10.0f;
    static constexpr float MaxTargetDistance = 300.0f;
    static constexpr float FixedStep = 0.02f;
    // A fast hit is the fastest flight before the target is reached.
    static_assert(BulletSpeed * FixedStep * SC_Bullet::FastHitSpeedPerUnit * MaxTargetDistance <= LookAhead,
                  "a physics step must not carry the bullet past its look-ahead ray");
    static constexpr float EyeHeight = 1.6f;
    // The slowed approach of the bullet camera, then the speed-up.
    static constexpr float BulletCameraClip = 1.2f;
    static constexpr float BulletCameraSpeedUpAt = 1.0f;

    static std::string TemplateName(int weaponId) { return "Sniper_" + std::to_string(weaponId); }
    static GameObject* Shooter(int weaponId, int weaponCount);
    static GameObject* Bullet();
    // The flash and smoke a shot leaves at the muzzle.
    static GameObject* MuzzleFlash();
    // The puff of earth a shot that misses every target raises where it strikes.
    static GameObject* MissDust();
};

}  // namespace stel

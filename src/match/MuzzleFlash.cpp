/*
 * Shows the flash on enable and hides it once Update has counted flashFrames calls; the smoke is
 * started once and left alone.
 */
#include "match/MuzzleFlash.h"

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"

namespace stel {

void MuzzleFlash::OnEnable() {
    framesShown_ = 0;
    SetActiveIfAlive(flash, flashFrames > 0);
    if (smoke) smoke->Play();
}

void MuzzleFlash::Update() {
    if (++framesShown_ >= flashFrames) SetActiveIfAlive(flash, false);
}

}  // namespace stel

#pragma once
// The fire at the muzzle when a shot leaves: the flash shows for a few frames, whatever the frame rate
// or the slowed time, and a puff of smoke drifts off after it.
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace stel {

class ParticleSystem;

class MuzzleFlash : public MonoBehaviour {
public:
    int flashFrames = 3;
    Ref<GameObject> flash;
    Ref<ParticleSystem> smoke;

    void OnEnable() override;
    void Update() override;

private:
    int framesShown_ = 0;
};

}  // namespace stel

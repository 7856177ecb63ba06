/*
 * Start makes one delayed call, which skips the particle systems that are gone by then.
 */
#include "frontend/SelfActiveController.h"

#include "engine/render/ParticleSystem.h"

namespace stel {

void SelfActiveController::Start() {
    Invoke("StopEmission", 15.0f, [this] {
        for (const auto& system : particles)
            if (system) system->Stop();
    });
}

}  // namespace stel

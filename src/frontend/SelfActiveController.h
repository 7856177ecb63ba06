#pragma once
// Stops the emission of its particle systems 15 s after it starts; live particles run out.
#include <vector>

#include "engine/core/MonoBehaviour.h"

namespace stel {

class ParticleSystem;

class SelfActiveController : public MonoBehaviour {
public:
    std::vector<Ref<ParticleSystem>> particles;

    void Start() override;
};

}  // namespace stel

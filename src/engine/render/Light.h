#pragma once
// A directional light: it shines along its object's forward axis.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace stel {

enum class LightType : int { Directional = 1 };

class Light : public Behaviour {
public:
    LightType type = LightType::Directional;
    Color color = Color::white();
    float intensity = 1.0f;
};

}  // namespace stel

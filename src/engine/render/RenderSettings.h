#pragma once
// Scene-wide look: ambient light, distance fog and the sky colours a Skybox camera clears to.
#include "engine/core/Math.h"

namespace stel {

struct RenderSettings {
    static inline Color ambientLight = {0.42f, 0.45f, 0.50f, 1.0f};
    static inline bool fog = false;
    static inline Color fogColor = {0.72f, 0.80f, 0.88f, 1.0f};
    static inline float fogStartDistance = 50.0f;  // linear fog
    static inline float fogEndDistance = 600.0f;
    static inline Color skyTopColor = {0.23f, 0.47f, 0.80f, 1.0f};
    static inline Color skyHorizonColor = {0.74f, 0.84f, 0.93f, 1.0f};
    static inline Color skyGroundColor = {0.38f, 0.40f, 0.36f, 1.0f};
};

}  // namespace stel

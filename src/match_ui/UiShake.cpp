/*
 * Each frame Update overwrites the parent's local position with an offset made from noise and the
 * clock, so the rest point is the local origin and nothing accumulates.
 */
#include "match_ui/UiShake.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "util/PerlinNoise.h"

namespace stel {

Vector3 UiShake::Offset(float t, float d) const {
    const float a = PerlinNoise::At(t * m_ShakeScale, d);
    // The shifts of 100 and 50 make each sample read another stretch of the noise, so the axes do
    // not move in step.
    const float b = PerlinNoise::At((t + 100.0f) * m_ShakeScale, d);
    const float c = PerlinNoise::At((t + 50.0f) * m_BobNoiseScale, d);
    const float bob = std::fabs(std::sin(t * Mathf::PI * m_BobFrequency));
    // The 2a - 1 form centres the sway: a noise value of 0.5 gives no shift, and 1 gives the full
    // magnitude.
    return {m_ShakeMagnitude * (2.0f * a - 1.0f) * m_ShakeDirections.x,
            m_ShakeMagnitude * bob * c * m_ShakeDirections.y,
            m_ShakeMagnitude * (2.0f * b - 1.0f) * m_ShakeDirections.z};
}

void UiShake::Update() {
    if (!m_ShakeParent) return;
    m_ShakeParent->transform()->SetLocalPosition(Offset(Time::realtimeSinceStartup, Time::deltaTime));
}

}  // namespace stel

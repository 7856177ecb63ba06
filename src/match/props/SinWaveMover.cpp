/*
 * Waits a random multiple of 0.75 s, then places the object on a sine about its recorded local
 * position.
 */
#include "match/props/SinWaveMover.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace stel {

namespace {
constexpr float kDelayStep = 0.75f;
}

void SinWaveMover::Start() {
    m_centerPosition = transform()->localPosition();
    Invoke("StartMoving", kDelayStep * static_cast<float>(Random::Range(1, 5)), [this] { StartMoving(); });
}

void SinWaveMover::Update() {
    if (!isStart || m_period <= 0.0f) return;
    // Wrapping at 360 keeps the angle small; with a period of 2 s, 0.5 s adds 90 degrees and
    // reaches full lift.
    m_degrees = std::fmod(m_degrees + Time::deltaTime * 360.0f / m_period, 360.0f);
    const float lift = m_amplitude * std::sin(m_degrees * Mathf::Deg2Rad);
    transform()->SetLocalPosition(m_centerPosition + Vector3{0.0f, lift, 0.0f});
}

}  // namespace stel

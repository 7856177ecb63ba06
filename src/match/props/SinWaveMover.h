#pragma once
// Moves its object up and down about where it started, on a sine of its own period, after a short
// random delay so that neighbours do not move as one.
#include "engine/core/Math.h"
#include "engine/core/MonoBehaviour.h"

namespace stel {

class SinWaveMover : public MonoBehaviour {
public:
    float m_amplitude = 1.0f;
    float m_period = 1.0f;  // seconds
    float m_speed = 1.0f;   // kept for the scenes that set it; the period alone sets the pace
    float m_degrees = 0.0f;
    Vector3 m_centerPosition;
    bool isStart = false;

    void Start() override;
    void Update() override;
    void StartMoving() { isStart = true; }
};

}  // namespace stel

#pragma once
// Shakes a UI object with smooth noise: sideways and in depth around its rest point, with a bob
// upwards, each axis weighted.
#include "engine/core/MonoBehaviour.h"

namespace stel {

class UiShake : public MonoBehaviour {
public:
    Ref<GameObject> m_ShakeParent;  // the object moved
    Vector3 m_ShakeDirections{1.0f, 1.0f, 0.0f};
    float m_ShakeMagnitude = 10.0f;
    float m_ShakeScale = 1.0f;
    float m_BobFrequency = 1.0f;
    float m_BobNoiseScale = 1.0f;

    void Update() override;
    // The offset at real time t with smoothed frame time d.
    Vector3 Offset(float t, float d) const;
};

}  // namespace stel

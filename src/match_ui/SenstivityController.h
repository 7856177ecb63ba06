#pragma once
// The pause panel's sensitivity slider: shows the profile's value and keeps the aiming sensitivity in
// step with it.
#include "engine/core/MonoBehaviour.h"

namespace stel {

class Slider;

class SenstivityController : public MonoBehaviour {
public:
    static constexpr float MinimumSensitivity = 0.3f;
    Ref<Slider> slider;
    float Value = 1.0f;

    void Awake() override;
    void OnEnable() override;
    void OnValueChanged(float value);
    // Resumes the match from the pause panel.
    void HideFireTutorial();
};

}  // namespace stel

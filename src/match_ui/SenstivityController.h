#pragma once
// The pause panel's sensitivity slider: shows the profile's value and keeps the aiming sensitivity in
// step with it.
#include <optional>

#include "engine/core/MonoBehaviour.h"

namespace stel {

class Slider;

class SenstivityController : public MonoBehaviour {
public:
    static constexpr float MinimumSensitivity = 0.3f;
    Ref<Slider> slider;
    float Value = 1.0f;

    // The profile's sensitivity, raised to the least the slider offers; null without a profile.
    static std::optional<float> ProfileSensitivity();

    void Awake() override;
    void OnEnable() override;
    // A value moved on the slider is saved as the panel closes, however the match is left.
    void OnDisable() override;
    void OnValueChanged(float value);
    // Resumes the match from the pause panel.
    void HideFireTutorial();

private:
    bool moved_ = false;
};

}  // namespace stel

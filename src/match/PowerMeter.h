#pragma once
// A swinging power meter: the slider follows sin(2.5 t) until stopped; a bot stops it by itself.
#include "engine/core/MonoBehaviour.h"

namespace stel {

class PlayerController;
class PlayerInputController;
class Slider;
class Text;

class PowerMeter : public MonoBehaviour {
public:
    static constexpr float BotGiveUpAfter = 6.0f;

    Ref<Slider> pMteterSlider;  // in [-1, 1]
    Ref<PlayerController> pController;
    Ref<PlayerInputController> playerInputController;
    Ref<Text> powerText;
    float meterValue = 0.0f;
    bool stopMeter = false;
    float turnStartTime = 0.0f;
    bool AIStarted = false;
    float targetMeterValue = 0.0f;
    float maxTime = 0.0f;

    void OnEnable() override;
    void Update() override;
    void StartAIMechanim(PlayerInputController* input);
    // Stops the meter and returns the shooter's power scaled by how near the middle it stopped.
    int getPower();
    float getMeterValue() const { return meterValue; }
    void setPower(int power, float value);

private:
    void ShowPower(int power);
    bool BotStops() const;
};

}  // namespace stel

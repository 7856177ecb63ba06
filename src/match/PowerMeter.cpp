/*
 * Swings a slider with game time and turns the place where it stops into shot power. Update moves
 * the value until stopMeter is set by getPower, setPower or a bot's own stop; StartAIMechanim
 * clears it again for a bot's turn.
 */
#include "match/PowerMeter.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "match/PlayerController.h"
#include "match/PlayerInputController.h"

namespace stel {

void PowerMeter::OnEnable() {
    if (pController) ShowPower(pController->power);
}

void PowerMeter::Update() {
    if (stopMeter) return;
    meterValue = std::sin(2.5f * Time::time);
    if (pMteterSlider) pMteterSlider->SetValueWithoutNotify(meterValue);
    if (AIStarted && BotStops()) {
        AIStarted = false;
        stopMeter = true;
    }
}

bool PowerMeter::BotStops() const {
    float elapsed = Time::time - turnStartTime;
    bool inside = std::fabs(meterValue) < targetMeterValue;
    // With maxTime 2 and targetMeterValue 0.1 the bot stops on the first frame from 2 s on whose
    // value is within 0.1 of the middle, or at 6 s wherever the slider is.
    return (elapsed >= maxTime && inside) || elapsed >= BotGiveUpAfter;
}

void PowerMeter::StartAIMechanim(PlayerInputController* input) {
    playerInputController = input;
    if (input) pController = input->pController;
    turnStartTime = Time::time;
    maxTime = Random::Range(1.0f, 4.0f);
    targetMeterValue = Random::Range(0.0f, 0.3f);
    stopMeter = false;
    AIStarted = true;
}

int PowerMeter::getPower() {
    stopMeter = true;
    float power = pController ? static_cast<float>(pController->power) : 0.0f;
    // The middle keeps full power and either end keeps a tenth: power 50 at value 0.5 gives (1 -
    // 0.45) * 50 = 27.5, cut to 27.
    int result = static_cast<int>((1.0f - std::fabs(0.9f * meterValue)) * power);
    ShowPower(result);
    return result;
}

void PowerMeter::setPower(int power, float value) {
    stopMeter = true;
    meterValue = value;
    if (pMteterSlider) pMteterSlider->SetValueWithoutNotify(value);
    ShowPower(power);
}

void PowerMeter::ShowPower(int power) {
    if (powerText) powerText->text = std::to_string(power);
}

}  // namespace stel

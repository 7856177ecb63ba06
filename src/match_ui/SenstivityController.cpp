/*
 * Passes one sensitivity value between the profile, the slider and the aiming code, reading it
 * when the panel opens and writing it back as the slider moves.
 */
#include "match_ui/SenstivityController.h"

#include <algorithm>

#include "engine/ui/Slider.h"
#include "match_ui/HudMenuManager.h"
#include "profile/PlayerDataController.h"

namespace stel {

void SenstivityController::Awake() {
    if (slider) slider->onValueChanged.AddListener([this](float v) { OnValueChanged(v); });
}

void SenstivityController::OnEnable() {
    if (PlayerDataController::Instance) Value = PlayerDataController::Instance->playerData.SensivityValue;
    Value = std::max(Value, MinimumSensitivity);
    // Set without notifying, so that opening the panel does not write the raised minimum into the
    // profile.
    if (slider) slider->SetValueWithoutNotify(Value);
    HudMenuManager::sensitivity = Value;
}

void SenstivityController::OnValueChanged(float value) {
    Value = value;
    if (PlayerDataController::Instance) PlayerDataController::Instance->playerData.SensivityValue = value;
    HudMenuManager::sensitivity = value;
}

void SenstivityController::HideFireTutorial() {
    if (HudMenuManager* hud = HudMenuManager::Current()) SetActiveIfAlive(hud->PauseMenu, false);
}

}  // namespace stel

/*
 * Carries the slider's value to the profile in memory and to the HUD's static aiming sensitivity
 * as it moves, while the profile is saved just once, when the panel is disabled after a move.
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

std::optional<float> SenstivityController::ProfileSensitivity() {
    if (!PlayerDataController::Instance) return std::nullopt;
    return std::max(PlayerDataController::Instance->playerData.SensivityValue, MinimumSensitivity);
}

void SenstivityController::OnEnable() {
    Value = std::max(ProfileSensitivity().value_or(Value), MinimumSensitivity);
    // Set without notifying, since a notification would run OnValueChanged and mark the value as
    // moved, so merely opening and closing the panel would save the profile.
    if (slider) slider->SetValueWithoutNotify(Value);
    HudMenuManager::sensitivity = Value;
    moved_ = false;
}

void SenstivityController::OnDisable() {
    if (moved_ && PlayerDataController::Instance) PlayerDataController::Instance->Save();
    moved_ = false;
}

void SenstivityController::OnValueChanged(float value) {
    Value = value;
    moved_ = true;
    if (PlayerDataController::Instance) PlayerDataController::Instance->playerData.SensivityValue = value;
    HudMenuManager::sensitivity = value;
}

void SenstivityController::HideFireTutorial() {
    if (HudMenuManager* hud = HudMenuManager::Current()) SetActiveIfAlive(hud->PauseMenu, false);
}

}  // namespace stel

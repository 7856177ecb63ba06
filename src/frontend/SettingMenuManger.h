#pragma once
// The settings overlay: sound on or off, high or low graphics quality (with a dialog shown while the
// change is applied), and logging out of the social account.
#include "engine/core/MonoBehaviour.h"

namespace stel {

class Toggle;

class SettingMenuManger : public MonoBehaviour {
public:
    static constexpr float kQualityDialogSeconds = 0.1f;

    Ref<Toggle> toggleSound;
    Ref<Toggle> toggleQuality;
    Ref<GameObject> qualityDialog;

    void OnEnable() override;
    void ToggleSound();
    void ToggleQuality();
    void changeQuality();
    void LogOut();

private:
    Routine ApplyQualityLater();
};

}  // namespace stel

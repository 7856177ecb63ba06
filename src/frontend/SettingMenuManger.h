#pragma once
// The settings overlay: sound on or off, high or low graphics quality (with a dialog shown while the
// change is applied), the account the player is signed in to, and logging out of it.
#include "engine/core/MonoBehaviour.h"

namespace stel {

class Text;
class Toggle;

class SettingMenuManger : public MonoBehaviour {
public:
    static constexpr float kQualityDialogSeconds = 0.1f;

    Ref<Toggle> toggleSound;
    Ref<Toggle> toggleQuality;
    Ref<GameObject> qualityDialog;
    Ref<Text> accountText;  // who the player plays as: the signed-in account's name, or a guest
    // A guest is offered the sign-in, a signed-in player the log-out.
    Ref<GameObject> signInButton, logOutButton;

    void OnEnable() override;
    void ToggleSound();
    void ToggleQuality();
    void changeQuality();
    void LogOut();

private:
    Routine ApplyQualityLater();
};

}  // namespace stel

#pragma once
// The name dialog: the player types a name (or takes a suggested one) and may let the game find the
// country by network location.
#include "engine/core/MonoBehaviour.h"

namespace stel {

class InputField;
class Toggle;

class PlayerNameHandler : public MonoBehaviour {
public:
    // The room server takes nicknames of up to 64 bytes; 16 characters fit in any script.
    static constexpr int kNameCharacterLimit = 16;
    static constexpr float kOkButtonDelay = 2.0f;
    static constexpr const char* kDefaultName = "Player";

    Ref<InputField> m_NameInput;
    Ref<GameObject> okButton;
    Ref<Toggle> toggleAutoSelect;

    void OnEnable() override;
    // The OK button.
    void OnNameChanged();
    void OnToggleAutoselect();

private:
    static std::string SuggestedName();
};

}  // namespace stel

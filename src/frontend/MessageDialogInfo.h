#pragma once
// The menu's general message dialog, the INFO_PANEL overlay: a text and its close button, which shows
// at once or, for a notice that should stay a while, after 10 s.
#include <string>

#include "engine/core/MonoBehaviour.h"

namespace stel {

class Text;

class MessageDialogInfo : public MonoBehaviour {
public:
    static constexpr float kButtonDelay = 10.0f;

    Ref<Text> msgTextView;
    Ref<GameObject> cancelBtn;

    void ShowMessage(const std::string& msg, bool showBtn);
};

}  // namespace stel

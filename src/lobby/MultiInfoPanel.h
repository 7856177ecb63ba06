#pragma once
// The lobby's pop-up: progress with a spinner ("Info!") or an error ("Error!"). A progress message gets
// its close cross after 10 s, so the player is never stuck behind it.
#include <string>

#include "engine/core/MonoBehaviour.h"

namespace stel {

class Text;

class MultiInfoPanel : public MonoBehaviour {
public:
    static constexpr float kCancelDelay = 10.0f;

    Ref<Text> msgTextView;
    Ref<GameObject> cancelBtn;
    Ref<Text> HeadingText;
    Ref<GameObject> Spinner;

    void ShowMessage(const std::string& msg);
    void ShowErrorMessage(const std::string& msg);
    void HideInfo();

private:
    void Show(const char* heading, const std::string& msg, bool isError);
};

}  // namespace stel

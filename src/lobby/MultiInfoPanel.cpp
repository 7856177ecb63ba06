/*
 * Shows one message at a time by switching the same four widgets between a progress and an error
 * look.
 */
#include "lobby/MultiInfoPanel.h"

#include "engine/ui/Text.h"

namespace stel {

void MultiInfoPanel::Show(const char* heading, const std::string& msg, bool isError) {
    gameObject()->SetActive(true);
    SetTextIfAlive(HeadingText, heading);
    SetTextIfAlive(msgTextView, msg);
    SetActiveIfAlive(Spinner, !isError);
    SetActiveIfAlive(cancelBtn, isError);
    // Stops the timer of an earlier progress message, which would reveal the cross too soon;
    // ShowMessage schedules its own after this.
    CancelInvoke();
}

void MultiInfoPanel::ShowMessage(const std::string& msg) {
    Show("Info!", msg, false);
    Invoke("ShowCancelButton", kCancelDelay, [this] { SetActiveIfAlive(cancelBtn, true); });
}

void MultiInfoPanel::ShowErrorMessage(const std::string& msg) {
    Show("Error!", msg, true);
}

void MultiInfoPanel::HideInfo() {
    CancelInvoke();
    gameObject()->SetActive(false);
}

}  // namespace stel

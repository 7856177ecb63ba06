/*
 * Opens the overlay through the main menu, then sets its text and close button.
 */
#include "frontend/MessageDialogInfo.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "frontend/MainMenuManager.h"

namespace stel {

void MessageDialogInfo::ShowMessage(const std::string& msg, bool showBtn) {
    if (MainMenuManager::Instance) MainMenuManager::Instance->showSubMenu(SubMenuNames::INFO_PANEL);
    SetTextIfAlive(msgTextView, msg);
    // Drops an earlier message's timer, which could otherwise show this one's button too soon.
    CancelInvoke();
    SetActiveIfAlive(cancelBtn, showBtn);
    Invoke("ShowButton", kButtonDelay, [this] { SetActiveIfAlive(cancelBtn, true); });
}

}  // namespace stel

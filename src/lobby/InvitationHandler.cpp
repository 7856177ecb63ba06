/*
 * Holds an invitation between its arrival and the player's answer: ShowMessage fills the dialog
 * and OnAcceptInvitation hands the room to the lobby.
 */
#include "lobby/InvitationHandler.h"

#include "engine/ui/Text.h"
#include "frontend/MainMenuManager.h"
#include "lobby/MultiLobbyPanel.h"

namespace stel {

void InvitationHandler::ShowMessage(const std::string& msg, const std::string& room) {
    if (MainMenuManager* menu = MainMenuManager::Instance.get())
        menu->showSubMenu(SubMenuNames::INVITATION_DIALOG);
    SetPlainTextIfAlive(msgTextView, msg);
    // A later invitation overwrites this, so accepting joins the latest room.
    roomToJoin = room;
}

void InvitationHandler::OnAcceptInvitation() {
    if (MainMenuManager* menu = MainMenuManager::Instance.get()) menu->CloseSubMenu();
    if (lobby) lobby->JoinRoomByName(roomToJoin);
}

}  // namespace stel

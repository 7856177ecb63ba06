/*
 * Shows a room's name and occupancy in a row and passes a click on to the lobby.
 */
#include "lobby/SCRoomListEntry.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "lobby/MultiLobbyPanel.h"

namespace stel {

void SCRoomListEntry::Start() {
    if (JoinRoomButton)
        JoinRoomButton->onClick.AddListener([this] {
            // Reads roomName at click time, so a refilled row joins the room it now shows.
            if (lobby) lobby->JoinRoomByName(roomName);
        });
}

void SCRoomListEntry::Initialize(const std::string& name, int currentPlayers, int maxPlayers) {
    roomName = name;
    SetPlainTextIfAlive(RoomNameText, name);
    SetTextIfAlive(RoomPlayersText, std::to_string(currentPlayers) + " / " + std::to_string(maxPlayers));
}

}  // namespace stel

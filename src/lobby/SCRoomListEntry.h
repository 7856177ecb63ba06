#pragma once
// One row of the room list: the room's name and how full it is; its button joins the room.
#include <string>

#include "engine/core/MonoBehaviour.h"

namespace stel {

class Button;
class MultiLobbyPanel;
class Text;

class SCRoomListEntry : public MonoBehaviour {
public:
    Ref<Text> RoomNameText;
    Ref<Text> RoomPlayersText;
    Ref<Button> JoinRoomButton;
    Ref<MultiLobbyPanel> lobby;
    std::string roomName;

    void Start() override;
    void Initialize(const std::string& name, int currentPlayers, int maxPlayers);
};

}  // namespace stel

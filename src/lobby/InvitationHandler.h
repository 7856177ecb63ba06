#pragma once
// The invitation dialog, the INVITATION_DIALOG overlay: shows who invites the player and remembers the
// room; accepting joins that room through the lobby.
#include <string>

#include "engine/core/MonoBehaviour.h"

namespace stel {

class MultiLobbyPanel;
class Text;

class InvitationHandler : public MonoBehaviour {
public:
    Ref<Text> msgTextView;
    std::string roomToJoin;
    Ref<MultiLobbyPanel> lobby;

    void ShowMessage(const std::string& msg, const std::string& roomToJoin);
    void OnAcceptInvitation();
};

}  // namespace stel

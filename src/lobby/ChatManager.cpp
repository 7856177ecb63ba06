/*
 * Connect refreshes the identity, creates the client on first use and starts the connection;
 * Update then keeps the client serviced. An incoming private message must pass the own-message
 * check and parse as an invitation before the dialog opens. Outgoing invitations are built by the
 * same InvitationMessage class that parses them, and failed deliveries are passed on through an
 * event.
 */
#include "lobby/ChatManager.h"

#include "engine/core/Debug.h"
#include "engine/platform/Settings.h"
#include "lobby/InvitationHandler.h"
#include "lobby/InvitationMessage.h"
#include "profile/PlayerDataController.h"
#include "services/chat/ChatClient.h"
#include "services/net/NetworkClient.h"
#include "services/net/NetworkSystem.h"

namespace stel {

ChatAppSettings ChatAppSettings::FromSettings() {
    return {Settings::GetString("chatAppId")};
}

ChatManager::ChatManager() = default;
ChatManager::~ChatManager() = default;

void ChatManager::Connect() {
    if (identity) {
        const ChatAuthValues now = identity();
        UserName = now.userId;
        accountSecret = now.secret;
        displayName = now.displayName;
    }
    // The client is built on the first Connect and kept through DisconnectChat, so later calls
    // connect with the same one.
    if (!chatClient) {
        // The chat runs beside the room service, on the server the game's network client talks to.
        NetworkSystem::Get();
        chatClient = std::make_unique<ChatClient>(*this, NetworkClient::Instance().Settings());
    }
    if (!chatClient->Connect(chatAppSettings.AppIdChat, kAppVersion,
                             {UserName, accountSecret, displayName})) {
        // A connection that cannot be started is just logged. Connect returns nothing, so callers
        // have to ask CanChat whether a message can go out.
        Debug::LogWarning("Chat: cannot connect as \"" + UserName + "\"");
        return;
    }
    Debug::Log("Connecting as: " + UserName);
}

void ChatManager::DisconnectChat() {
    if (chatClient) chatClient->Disconnect();
}

bool ChatManager::CanChat() const {
    return chatClient && chatClient->CanChat();
}

void ChatManager::challengeFriend(const std::string& id, const std::string& message,
                                  const std::string& roomName) {
    if (!CanChat()) return;
    // The caller gets no result here; a delivery the server refuses is reported later through
    // OnPrivateMessageUndelivered.
    chatClient->SendPrivateMessage(id, InvitationMessage::Build(roomName, message));
}

void ChatManager::Update() {
    if (chatClient) chatClient->Service();
}

void ChatManager::OnDestroy() {
    DisconnectChat();
}

void ChatManager::OnApplicationQuit() {
    DisconnectChat();
}

void ChatManager::DebugReturn(int level, const std::string& message) {
    if (level == 1)
        Debug::LogError(message);
    else if (level == 2)
        Debug::LogWarning(message);
    else
        Debug::Log(message);
}

void ChatManager::OnConnected() {
    Debug::Log("Chat connected as: " + UserName);
    chatClient->SetOnlineStatus(kChatStatusOnline);
}

void ChatManager::OnPrivateMessageUndelivered(const std::string& reason) {
    onInvitationUndelivered.Invoke(reason);
}

// The server echoes what this user sends back to it, under this user's id.
bool ChatManager::IsOwnMessage(const std::string& sender) const {
    // Two ids can stand for this user: the profile's, when it has one, and UserName, which the
    // chat was last asked to connect with. They can differ, for example after a logout empties the
    // profile's id, so a match with either counts.
    const PlayerDataController* store = PlayerDataController::Instance.get();
    const bool fromProfileId = store && store->playerData.userId && *store->playerData.userId == sender;
    return fromProfileId || sender == UserName;
}

void ChatManager::OnPrivateMessage(const std::string& sender, const std::string& message,
                                   const std::string&) {
    // Without this check the echo of an invitation would open the invitation dialog on its
    // sender's own screen.
    if (IsOwnMessage(sender)) return;
    // A message that does not parse as an invitation is ignored, with no dialog and no log line.
    const std::optional<Invitation> invitation = InvitationMessage::Parse(message);
    if (!invitation) return;
    if (invitationHandler) invitationHandler->ShowMessage(invitation->text, invitation->roomName);
    Debug::Log(std::string(InvitationMessage::kTag) + " " + message + "  " + sender +
               " room: " + invitation->roomName);
}

}  // namespace stel

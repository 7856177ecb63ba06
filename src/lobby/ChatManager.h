#pragma once
// The chat connection and the invitation message format: connects as UserName, sends a friend an
// invitation to a room, and opens the invitation dialog when one arrives from someone else.
#include <functional>
#include <memory>
#include <string>

#include "engine/ui/Event.h"
#include "frontend/MenuChat.h"
#include "services/chat/ChatClient.h"
#include "services/chat/IChatClientListener.h"

namespace stel {

class ChatClient;
class InvitationHandler;

// The chat service's settings of the build; only the application id is read.
struct ChatAppSettings {
    std::string AppIdChat;
    static ChatAppSettings FromSettings();
};

class ChatManager : public MenuChat, public IChatClientListener {
public:
    static constexpr const char* kAppVersion = "1.0";

    std::unique_ptr<ChatClient> chatClient;  // none until Connect
    Ref<InvitationHandler> invitationHandler;
    std::string UserName;  // the chat user id
    // The rest of the authentication values: the secret of the account UserName names (empty where
    // the chat's id is no account) and the name it goes by.
    std::string accountSecret;
    std::string displayName;
    // Where the three come from, read again at each Connect (the player may have signed in since the
    // menu was built); empty: they stay as set.
    std::function<ChatAuthValues()> identity;
    ChatAppSettings chatAppSettings = ChatAppSettings::FromSettings();
    // An invitation the server could not hand over, with the server's reason.
    Event<const std::string&> onInvitationUndelivered;

    ChatManager();
    ~ChatManager() override;

    void Connect() override;
    // Leaves the chat for the client's own reasons, when there is a client.
    void DisconnectChat() override;
    // Sends user id an invitation into roomName with message as its words; nothing when the client
    // cannot chat.
    void challengeFriend(const std::string& id, const std::string& message, const std::string& roomName);
    bool CanChat() const;

    void Update() override;
    void OnDestroy() override;
    void OnApplicationQuit() override;

    void DebugReturn(int level, const std::string& message) override;
    void OnConnected() override;
    void OnPrivateMessage(const std::string& sender, const std::string& message,
                          const std::string& channelName) override;
    void OnPrivateMessageUndelivered(const std::string& reason) override;

private:
    bool IsOwnMessage(const std::string& sender) const;
};

}  // namespace stel

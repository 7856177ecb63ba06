#pragma once
// What the chat client reports, always from inside ChatClient::Service() on the caller's thread.
#include <string>

#include "services/chat/ChatState.h"

namespace stel {

class IChatClientListener {
public:
    virtual ~IChatClientListener() = default;
    // Client diagnostics: level 1 error, 2 warning, 3 information.
    virtual void DebugReturn(int /*level*/, const std::string& /*message*/) {}
    virtual void OnConnected() {}
    virtual void OnDisconnected() {}
    virtual void OnChatStateChange(ChatState /*state*/) {}
    virtual void OnPrivateMessage(const std::string& /*sender*/, const std::string& /*message*/,
                                  const std::string& /*channelName*/) {}
    // The server could not deliver a private message: its target is not connected to the chat.
    virtual void OnPrivateMessageUndelivered(const std::string& /*reason*/) {}
};

}  // namespace stel

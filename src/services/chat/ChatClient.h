#pragma once
// The chat service client. A background worker owns the connection and does all sending and
// receiving; the game calls Service() every frame to have the listener called on its own thread.
#include <atomic>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "services/chat/ChatState.h"
#include "services/chat/IChatClientListener.h"
#include "services/net/NetMessages.h"
#include "services/net/NetworkSettings.h"

namespace stel {

// Who the chat connects as. With a secret the connection first signs in to the account userId names,
// answering the server's challenge with it (a server that keeps accounts lets the chat take only that
// account's id); displayName is the name the account goes by.
struct ChatAuthValues {
    std::string userId;
    std::string secret;
    std::string displayName;
};

class ChatClient {
public:
    explicit ChatClient(IChatClientListener& listener,
                        NetworkSettings settings = NetworkSettings::FromEnvironment());
    ~ChatClient();
    ChatClient(const ChatClient&) = delete;
    ChatClient& operator=(const ChatClient&) = delete;

    // Starts connecting as auth.userId; false when already connected or the id is unusable.
    bool Connect(const std::string& appId, const std::string& appVersion, const ChatAuthValues& auth);
    // Disconnects for the client's own reasons; OnDisconnected follows.
    void Disconnect();
    // Delivers what the worker received to the listener.
    void Service();

    ChatState State() const { return state_.load(); }
    bool CanChat() const { return State() == ChatState::ConnectedToChat; }
    bool SetOnlineStatus(int32_t status);
    // Not encrypted: the transport carries it as it is.
    bool SendPrivateMessage(const std::string& target, const std::string& message);

private:
    using Event = std::function<void()>;

    void Work();
    void Post(Event event);
    void Enqueue(const ClientMessage& message);
    // What the connection says first, once the server is reached: hello, then the sign-in or the chat id.
    std::vector<ClientMessage> Greeting() const;
    // What the message moves the sign-in on to: the proof once the challenge comes, the chat id once
    // signed in.
    std::optional<ClientMessage> NextStep(const ServerMessage& message) const;
    void HandleServerMessage(const ServerMessage& message);
    void SetState(ChatState state);

    IChatClientListener& listener_;
    NetworkSettings settings_;
    ChatAuthValues auth_;
    std::string appId_, appVersion_;
    std::atomic<ChatState> state_{ChatState::Disconnected};
    std::atomic<bool> stop_{false};
    std::thread worker_;

    std::mutex mutex_;
    std::deque<ClientMessage> outbox_;  // main thread to worker
    std::deque<Event> inbox_;           // worker to main thread
};

}  // namespace stel

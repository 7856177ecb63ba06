/*
 * Runs a chat connection on a worker thread and passes messages between it and the game through
 * two queues under one mutex. Connect starts the worker, which greets the server, proves the
 * account if there is a secret, claims the chat user id, and then loops over sending, receiving
 * and watching stop_. What arrives becomes closures in inbox_, and the listener hears of it when
 * the game calls Service. The state is atomic and changes on the worker at once, so it can run
 * ahead of the callbacks.
 */
#include "services/chat/ChatClient.h"

#include <chrono>

#include "services/net/EnetClientConnection.h"
#include "services/net/MessageCodec.h"
#include "services/net/NetLimits.h"
#include "services/net/NetValidation.h"
#include "services/net/SignInProof.h"

namespace stel {
namespace {

// The worker looks at stop_ and outbox_ between its Service calls, so a longer wait here delays
// both stopping and sending.
constexpr uint32_t kWorkerWaitMs = 5;
constexpr auto kGoodbyeTimeout = std::chrono::milliseconds(500);

}  // namespace

ChatClient::ChatClient(IChatClientListener& listener, NetworkSettings settings)
    : listener_(listener), settings_(std::move(settings)) {}

// The join leaves no worker using the members; callbacks still waiting in inbox_ are dropped
// unheard.
ChatClient::~ChatClient() {
    stop_ = true;
    if (worker_.joinable()) worker_.join();
}

bool ChatClient::Connect(const std::string& appId, const std::string& appVersion,
                         const ChatAuthValues& auth) {
    if (State() != ChatState::Disconnected) return false;
    if (auth.userId.empty() || !NetValidation::CheckName(auth.userId, "user id").empty() ||
        !NetValidation::CheckName(auth.secret, "secret").empty() ||
        !NetValidation::CheckName(auth.displayName, "display name").empty() ||
        !NetValidation::CheckName(appId, "app id").empty() ||
        !NetValidation::CheckName(appVersion, "version").empty())
        return false;
    // A worker that ended by itself is still joinable, and assigning over it would terminate the
    // program. The join also means nobody is reading auth_, appId_ and appVersion_, which have no
    // lock, while they change.
    if (worker_.joinable()) worker_.join();
    auth_ = auth;
    appId_ = appId;
    appVersion_ = appVersion;
    stop_ = false;
    {
        // Messages queued for the last connection must not go out on this one. The inbox is kept,
        // so that connection's final callbacks still arrive.
        std::lock_guard lock(mutex_);
        outbox_.clear();
    }
    SetState(ChatState::Connecting);
    worker_ = std::thread(&ChatClient::Work, this);
    return true;
}

void ChatClient::Disconnect() {
    if (State() == ChatState::Disconnected) return;
    // Set before stop_: the other way round, the worker could finish and store Disconnected first,
    // and Disconnecting written over it would make every later Connect return false.
    SetState(ChatState::Disconnecting);
    stop_ = true;
}

bool ChatClient::SetOnlineStatus(int32_t status) {
    if (!CanChat()) return false;
    Enqueue(ChatSetStatusMsg{status});
    return true;
}

bool ChatClient::SendPrivateMessage(const std::string& target, const std::string& message) {
    // A text of exactly kMaxTextLength bytes still passes. True means only that the message was
    // queued.
    if (!CanChat() || target.empty() || !NetValidation::CheckName(target, "user id").empty() ||
        message.size() > NetLimits::kMaxTextLength)
        return false;
    Enqueue(ChatSendPrivateMsg{target, message});
    return true;
}

void ChatClient::Service() {
    std::deque<Event> events;
    {
        // The callbacks run after the lock is released, because a listener may call
        // SendPrivateMessage, which takes the same mutex and would deadlock. What is posted
        // meanwhile waits for the next call.
        std::lock_guard lock(mutex_);
        events.swap(inbox_);
    }
    for (Event& event : events)
        event();
}

void ChatClient::SetState(ChatState state) {
    state_ = state;
}

void ChatClient::Post(Event event) {
    std::lock_guard lock(mutex_);
    inbox_.push_back(std::move(event));
}

void ChatClient::Enqueue(const ClientMessage& message) {
    std::lock_guard lock(mutex_);
    outbox_.push_back(message);
}

void ChatClient::HandleServerMessage(const ServerMessage& message) {
    if (std::holds_alternative<ChatConnectedMsg>(message)) {
        SetState(ChatState::ConnectedToChat);
        Post([this] {
            listener_.OnChatStateChange(ChatState::ConnectedToChat);
            listener_.OnConnected();
        });
    } else if (const auto* m = std::get_if<ChatPrivateMessageMsg>(&message)) {
        // The closure holds its own copy, since the decoded message is gone by the time Service
        // runs it.
        Post([this, msg = *m] { listener_.OnPrivateMessage(msg.sender, msg.message, msg.channel); });
    } else if (const auto* m = std::get_if<ErrorNoticeMsg>(&message)) {
        Post([this, text = m->message] { listener_.DebugReturn(2, "chat: " + text); });
        if (m->code == NetErrorCode::UserOffline)
            Post([this, text = m->message] { listener_.OnPrivateMessageUndelivered(text); });
        // The id is not this connection's to chat as: nothing more will come of it.
        if (m->code == NetErrorCode::UserIdInUse || m->code == NetErrorCode::NotAuthorized) stop_ = true;
    } else if (const auto* m = std::get_if<OperationFailedMsg>(&message)) {
        Post([this, text = m->message] { listener_.DebugReturn(1, "chat sign-in refused: " + text); });
        stop_ = true;  // not signed in: the chat id is not this connection's to take
    } else if (const auto* m = std::get_if<RefusedMsg>(&message)) {
        Post([this, text = m->reason] { listener_.DebugReturn(1, "chat refused: " + text); });
    }
}

std::vector<ClientMessage> ChatClient::Greeting() const {
    // The chat connection keeps no game identity: the server names it; the account is proved by its
    // secret, and the chat user id is claimed after that.
    std::vector<ClientMessage> greeting{HelloMsg{NetLimits::kProtocolVersion, appVersion_, "", ""}};
    // Without a secret the chat id is claimed straight after the hello. With one, the claim waits
    // for two answers: the challenge, then the signed-in message, both handled in NextStep.
    if (auth_.secret.empty())
        greeting.push_back(ChatConnectMsg{appId_, appVersion_, auth_.userId});
    else
        greeting.push_back(RequestChallengeMsg{});
    return greeting;
}

std::optional<ClientMessage> ChatClient::NextStep(const ServerMessage& message) const {
    if (const auto* challenge = std::get_if<ChallengeMsg>(&message))
        return SignInMsg{auth_.userId, SignInProof::Answer(auth_.secret, challenge->nonce), auth_.displayName, ""};
    if (std::holds_alternative<SignedInMsg>(message)) return ChatConnectMsg{appId_, appVersion_, auth_.userId};
    return std::nullopt;
}

void ChatClient::Work() {
    EnetClientConnection connection;
    if (!connection.Connect(settings_.serverHost, settings_.serverPort)) {
        // Connect has already returned true, so the failure can reach the game only through the
        // listener. OnChatStateChange is not raised on this path.
        SetState(ChatState::Disconnected);
        Post([this] {
            listener_.DebugReturn(1, "chat: cannot reach " + settings_.serverHost);
            listener_.OnDisconnected();
        });
        return;
    }
    bool open = true, reached = false;
    // The zero value means no goodbye has begun, which keeps Disconnect to a single call. If stop_
    // is seen at 0 ms, the loop goes on until the Disconnected event comes or a pass starts after
    // 500 ms.
    std::chrono::steady_clock::time_point goodbyeDeadline{};
    while (open) {
        // A server never reached has no goodbye to wait for.
        if (stop_ && !reached) break;
        if (stop_ && goodbyeDeadline == std::chrono::steady_clock::time_point{}) {
            connection.Disconnect();
            goodbyeDeadline = std::chrono::steady_clock::now() + kGoodbyeTimeout;
        }
        if (goodbyeDeadline != std::chrono::steady_clock::time_point{} &&
            std::chrono::steady_clock::now() > goodbyeDeadline)
            break;
        std::deque<ClientMessage> outgoing;
        {
            // Encoding and sending happen outside the lock, so the game thread is not held up in
            // Enqueue.
            std::lock_guard lock(mutex_);
            outgoing.swap(outbox_);
        }
        for (const ClientMessage& m : outgoing)
            connection.Send(EncodeMessage(m), NetChannel::Reliable);
        std::vector<EnetClientConnection::Event> events;
        connection.Service(events, kWorkerWaitMs);
        for (auto& event : events) {
            switch (event.kind) {
                case EnetClientConnection::Event::Kind::Connected:
                    reached = true;
                    for (const ClientMessage& m : Greeting())
                        connection.Send(EncodeMessage(m), NetChannel::Reliable);
                    break;
                case EnetClientConnection::Event::Kind::Received:
                    // Data that does not decode is skipped and the connection stays open.
                    if (auto m = DecodeServerMessage(event.data, nullptr)) {
                        if (auto next = NextStep(*m)) connection.Send(EncodeMessage(*next), NetChannel::Reliable);
                        HandleServerMessage(*m);
                    }
                    break;
                case EnetClientConnection::Event::Kind::Disconnected:
                    open = false;
                    break;
            }
        }
    }
    // Stored before the callbacks are posted, so a listener that calls Connect from OnDisconnected
    // finds the state already Disconnected and is not turned away.
    SetState(ChatState::Disconnected);
    Post([this] {
        listener_.OnChatStateChange(ChatState::Disconnected);
        listener_.OnDisconnected();
    });
}

}  // namespace stel

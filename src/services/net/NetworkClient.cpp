/*
 * Holds the client's connection, lobby and room state, and turns requests into messages and
 * messages into callbacks. Requests check the state, validate their input and go out through
 * Transmit, which encodes them for the server or, offline, gives them to offlineHost_ and handles
 * the replies on the spot. Incoming packets go from Service through HandlePacket to the Handle
 * overload for their type. Overloads that change room_ post the change to dispatcher_, in one task
 * with any callback that reports it. While online, Service has to be called repeatedly, since it
 * drives receiving, clock requests and flushing.
 */
#include "services/net/NetworkClient.h"

#include <spdlog/spdlog.h>

#include "services/net/MessageCodec.h"
#include "services/net/NetLimits.h"
#include "services/net/NetValidation.h"

namespace stel {
namespace {

constexpr double kTimeSyncFastInterval = 0.1;  // the first few samples settle the clock quickly
constexpr double kTimeSyncInterval = 1.0;
constexpr int kTimeSyncFastSamples = 5;

// Returns false so that a caller can log and fail in one return statement.
bool Refuse(const char* operation, const std::string& why) {
    spdlog::warn("net: {} not sent: {}", operation, why);
    return false;
}

// Adds or overwrites; a key missing from changes keeps its value, so nothing is removed this way.
void MergeInto(PropertyTable& target, const PropertyTable& changes) {
    for (const auto& [key, value] : changes)
        target[key] = value;
}

}  // namespace

NetworkClient::NetworkClient() = default;

// No callback is posted for the lost room or connection, unlike in FinishDisconnect.
void NetworkClient::Reset() {
    connection_.reset();
    state_ = ClientState::Disconnected;
    offline_ = inLobby_ = syncScene_ = false;
    pendingOperation_.reset();
    room_.reset();
    local_ = NetPlayer{};
    offlineHost_ = OfflineRoomHost{};
    dispatcher_.Clear();
    serverClock_.Reset();
    disconnectReason_.clear();
    serverError_.clear();
}

NetworkClient& NetworkClient::Instance() {
    static NetworkClient client;
    return client;
}

// Seconds since epoch_ on the steady clock, which a change of the system's wall clock does not
// move. Clock samples and the time request schedule are both measured on it.
double NetworkClient::LocalSeconds() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - epoch_).count();
}

// Offline there is no server to follow: offlineClock_ supplies the time when it is set, the local
// clock otherwise.
double NetworkClient::Time() const {
    if (offline_) return offlineClock_ ? offlineClock_() : LocalSeconds();
    return serverClock_.ServerTimeAt(LocalSeconds());
}

// Also true in the states between, such as Joining, Leaving and Disconnecting, where
// IsConnectedAndReady is false.
bool NetworkClient::IsConnected() const {
    return offline_ || (state_ != ClientState::Disconnected && state_ != ClientState::Connecting);
}

bool NetworkClient::IsConnectedAndReady() const {
    return state_ == ClientState::ConnectedToMaster || state_ == ClientState::InRoom;
}

// Offline mode starts in ConnectedToMaster too, so the same test admits offline creates and joins.
bool NetworkClient::CanOperate() const {
    return state_ == ClientState::ConnectedToMaster;
}

bool NetworkClient::IsMasterClient() const {
    if (offline_) return true;
    return room_ && room_->masterActor == room_->localActor;
}

// In a room this points into room_, outside one at local_, so a kept pointer goes stale when the
// room is left.
const NetPlayer* NetworkClient::LocalPlayer() const {
    if (room_) return room_->FindPlayer(room_->localActor);
    return &local_;
}

const NetPlayer* NetworkClient::MasterClient() const {
    return room_ ? room_->FindPlayer(room_->masterActor) : nullptr;
}

// The pointers refer to entries of room_->players and last no longer than those entries. Outside a
// room the list is empty.
std::vector<const NetPlayer*> NetworkClient::PlayerList() const {
    std::vector<const NetPlayer*> list;
    if (room_)
        for (const auto& [actor, player] : room_->players)
            list.push_back(&player);
    return list;
}

// --- connection ---

bool NetworkClient::ConnectUsingSettings() {
    if (offline_) return Refuse("connect", "offline mode is on");
    if (state_ != ClientState::Disconnected) return Refuse("connect", "already connected");
    connection_ = std::make_unique<EnetClientConnection>();
    if (!connection_->Connect(settings_.serverHost, settings_.serverPort)) {
        connection_.reset();
        return Refuse("connect", "cannot reach " + settings_.serverHost);
    }
    spdlog::info("net: connecting to {}:{}", settings_.serverHost, settings_.serverPort);
    currentHost_ = settings_.serverHost;
    // What a former connection left behind is set back from here on, so that
    // HandleTransportDisconnect judges this attempt alone.
    redirectRoom_.reset();
    state_ = ClientState::Connecting;
    disconnectRequested_ = false;
    welcomed_ = false;
    refusalCause_ = DisconnectCause::None;
    disconnectReason_.clear();
    serverClock_.Reset();
    timeRequestsSent_ = 0;
    return true;
}

// Online this is just a request: the state stays Disconnecting until Service sees the transport's
// disconnect event, which leads to FinishDisconnect. Offline there is no transport to wait for, so
// it finishes at once.
void NetworkClient::Disconnect() {
    if (offline_) {
        offline_ = false;
        FinishDisconnect(DisconnectCause::DisconnectByClientLogic);
        return;
    }
    if (!connection_ || state_ == ClientState::Disconnecting) return;
    disconnectRequested_ = true;
    state_ = ClientState::Disconnecting;
    connection_->Disconnect();
}

// Starting it puts the client straight into ConnectedToMaster, so rooms can be made with no
// server. Switching it off here drops the room without OnLeftRoom or OnDisconnected; going through
// Disconnect posts them.
void NetworkClient::SetOfflineMode(bool on) {
    if (on == offline_) return;
    if (on && state_ != ClientState::Disconnected) {
        spdlog::error("net: offline mode cannot start while connected");
        return;
    }
    offline_ = on;
    room_.reset();
    inLobby_ = false;
    state_ = on ? ClientState::ConnectedToMaster : ClientState::Disconnected;
    offlineHost_ = OfflineRoomHost{};
    if (on)
        dispatcher_.Post(
            [this] { dispatcher_.Notify([](INetworkCallbacks& c) { c.OnConnectedToMaster(); }); });
}

// connection_ and state_ change at once, room_ and inLobby_ in the posted task, so callbacks
// queued earlier still find the room they speak of. OnLeftRoom comes before OnDisconnected, and
// just when there was a room to leave.
void NetworkClient::FinishDisconnect(DisconnectCause cause) {
    connection_.reset();
    state_ = ClientState::Disconnected;
    dispatcher_.Post([this, cause] {
        bool wasInRoom = room_.has_value();
        room_.reset();
        inLobby_ = false;
        if (wasInRoom) dispatcher_.Notify([](INetworkCallbacks& c) { c.OnLeftRoom(); });
        dispatcher_.Notify([cause](INetworkCallbacks& c) { c.OnDisconnected(cause); });
    });
}

void NetworkClient::RefusedAtConnect() {
    // Refused before any message could say why: the code came with the goodbye.
    disconnectReason_ = "too many connections from this address; try again later";
    refusalCause_ = DisconnectCause::DisconnectByServerLogic;
    spdlog::warn("net: refused by the server: {}", disconnectReason_);
}

// The order decides: a refusal outranks the client's own request, which outranks a loss before the
// welcome. Example: Disconnect while still connecting leaves disconnectRequested_ true and
// welcomed_ false, and reports DisconnectByClientLogic, not ExceptionOnConnect. With none of them
// set, the cause is ServerTimeout.
void NetworkClient::HandleTransportDisconnect() {
    DisconnectCause cause = DisconnectCause::ServerTimeout;
    if (refusalCause_ != DisconnectCause::None)
        cause = refusalCause_;
    else if (disconnectRequested_)
        cause = DisconnectCause::DisconnectByClientLogic;
    else if (!welcomed_)
        cause = DisconnectCause::ExceptionOnConnect;
    spdlog::info("net: disconnected ({})", static_cast<int>(cause));
    FinishDisconnect(cause);
}

// The name is kept even while disconnected, since HelloMsg carries it on the next connect. In a
// room the player's entry changes when NicknameChangedMsg is handled.
void NetworkClient::SetNickName(const std::string& nickname) {
    if (!NetValidation::CheckName(nickname, "nickname").empty()) {
        Refuse("nickname", "invalid nickname");
        return;
    }
    local_.nickName = nickname;
    if (IsConnectedAndReady()) Transmit(SetNicknameMsg{nickname});
}

// --- sending ---

bool NetworkClient::Transmit(const ClientMessage& message, NetChannel channel) {
    // Offline replies are handled before Transmit returns, so the create, join and leave requests
    // set state_ first and put it back if sending fails.
    if (offline_) {
        const NetPlayer* local = LocalPlayer();
        for (const ServerMessage& reply : offlineHost_.Handle(message, *local, Time()))
            Handle(reply);
        return true;
    }
    if (!connection_ || !connection_->IsConnected()) return false;
    std::vector<uint8_t> bytes = EncodeMessage(message);
    // The limit applies to the encoded size, so input that passed each single check can still be
    // refused here.
    if (bytes.size() > NetLimits::kMaxClientMessageBytes) return Refuse("message", "too large");
    return connection_->Send(bytes, channel);
}

bool NetworkClient::JoinLobby() {
    if (offline_) return Refuse("join lobby", "offline mode has no lobby");
    if (!CanOperate() || inLobby_) return false;
    return Transmit(JoinLobbyMsg{});
}

bool NetworkClient::LeaveLobby() {
    if (!inLobby_ || offline_) return false;
    return Transmit(LeaveLobbyMsg{});
}

bool NetworkClient::CreateRoom(const std::string& roomName, const RoomOptions& options,
                               const std::vector<std::string>& expectedUsers) {
    if (!CanOperate()) return false;
    // All four checks run to build the list; the first reason in it is the one reported.
    for (const std::string& why : {NetValidation::CheckName(roomName, "room name"),
                                   NetValidation::CheckTable(options.customProperties),
                                   NetValidation::CheckNameList(options.lobbyProperties, "lobby keys"),
                                   NetValidation::CheckNameList(expectedUsers, "expected users")})
        if (!why.empty()) return Refuse("create room", why);
    // Set before sending: an offline reply runs inside Transmit, and Handle(JoinedRoomMsg) tells a
    // creation from a join by pendingOperation_.
    pendingOperation_ = NetOperation::CreateRoom;
    state_ = ClientState::Joining;
    if (!Transmit(CreateRoomMsg{roomName, options, expectedUsers})) {
        state_ = ClientState::ConnectedToMaster;
        return false;
    }
    return true;
}

// While state_ is Joining, CanOperate turns down another create or join; JoinedRoomMsg or
// OperationFailedMsg ends that.
bool NetworkClient::JoinRoom(const std::string& roomName) {
    if (!CanOperate()) return false;
    if (auto why = NetValidation::CheckName(roomName, "room name"); !why.empty()) return Refuse("join", why);
    pendingOperation_ = NetOperation::JoinRoom;
    state_ = ClientState::Joining;
    if (!Transmit(JoinRoomMsg{roomName})) {
        state_ = ClientState::ConnectedToMaster;
        return false;
    }
    return true;
}

bool NetworkClient::JoinRandomRoom(const PropertyTable& expectedProperties, uint8_t maxPlayers) {
    if (!CanOperate()) return false;
    if (auto why = NetValidation::CheckTable(expectedProperties); !why.empty())
        return Refuse("join random", why);
    pendingOperation_ = NetOperation::JoinRandomRoom;
    state_ = ClientState::Joining;
    if (!Transmit(JoinRandomRoomMsg{expectedProperties, maxPlayers})) {
        state_ = ClientState::ConnectedToMaster;
        return false;
    }
    return true;
}

// The client stays in its room while it asks: state_ remains InRoom, and pendingOperation_ alone
// marks the search and blocks a second one. Setting it after Transmit is early enough, because
// offline is ruled out and server replies wait for Service.
bool NetworkClient::LookForOlderRoom(const PropertyTable& expectedProperties, uint8_t maxPlayers) {
    if (offline_ || state_ != ClientState::InRoom || pendingOperation_) return false;
    if (auto why = NetValidation::CheckTable(expectedProperties); !why.empty())
        return Refuse("look for an older room", why);
    if (!Transmit(JoinRandomRoomMsg{expectedProperties, maxPlayers})) return false;
    pendingOperation_ = NetOperation::JoinRandomRoom;
    return true;
}

// Leaving stands until LeftRoomMsg is handled, so calls that ask for InRoom, such as SendRpc, are
// turned down meanwhile.
bool NetworkClient::LeaveRoom() {
    if (state_ != ClientState::InRoom) return false;
    state_ = ClientState::Leaving;
    if (!Transmit(LeaveRoomMsg{})) {
        state_ = ClientState::InRoom;
        return false;
    }
    return true;
}

// In a room the local table is not touched here; the change shows once PlayerPropertiesChangedMsg
// has merged it. Outside a room it goes into local_, from where Handle(JoinedRoomMsg) picks it up.
bool NetworkClient::SetLocalPlayerProperties(const PropertyTable& changes) {
    if (auto why = NetValidation::CheckTable(changes); !why.empty()) return Refuse("player properties", why);
    if (!room_) {
        MergeInto(local_.customProperties, changes);
        return true;
    }
    return Transmit(SetPlayerPropertiesMsg{room_->localActor, changes});
}

bool NetworkClient::SetPlayerProperties(int32_t actorNumber, const PropertyTable& changes) {
    if (!room_) return false;
    if (auto why = NetValidation::CheckTable(changes); !why.empty()) return Refuse("player properties", why);
    return Transmit(SetPlayerPropertiesMsg{actorNumber, changes});
}

bool NetworkClient::SetRoomProperties(const PropertyTable& changes) {
    if (!room_ || state_ != ClientState::InRoom) return false;
    if (auto why = NetValidation::CheckTable(changes); !why.empty()) return Refuse("room properties", why);
    return Transmit(SetRoomPropertiesMsg{changes});
}

// The message carries both flags, so the one not being set comes from the last pair asked for, if
// that is still unconfirmed. Example: in an open, visible room, SetRoomOpen(false) sends {false,
// true}; SetRoomVisible(false) right after it sends {false, false}. Taking open from room_ would
// send {true, false} and reopen the room.
bool NetworkClient::SetRoomOpen(bool open) {
    if (!room_) return false;
    return AskRoomFlags({open, askedFlags_ ? askedFlags_->visible : room_->isVisible});
}

bool NetworkClient::SetRoomVisible(bool visible) {
    if (!room_) return false;
    return AskRoomFlags({askedFlags_ ? askedFlags_->open : room_->isOpen, visible});
}

bool NetworkClient::AskRoomFlags(RoomFlags flags) {
    if (!Transmit(SetRoomFlagsMsg{flags.open, flags.visible})) return false;
    askedFlags_ = flags;
    return true;
}

std::optional<ObjectInfo> NetworkClient::Instantiate(const std::string& templateName,
                                                     const NetVector3& position,
                                                     const NetQuaternion& rotation, uint8_t group) {
    if (!room_ || state_ != ClientState::InRoom) return std::nullopt;
    if (!NetValidation::CheckName(templateName, "template name").empty()) return std::nullopt;
    // Serials run from 1 to kViewIdsPerActor - 1 and then start again at 1, so an id stays inside
    // its actor's own block. Were the constant 100, actor 3 would get 301 to 399 and then 301
    // again; a serial of 100 would fall into actor 4's block.
    nextViewSerial_ = nextViewSerial_ % (NetLimits::kViewIdsPerActor - 1) + 1;
    ObjectInfo object{room_->localActor, room_->localActor * NetLimits::kViewIdsPerActor + nextViewSerial_,
                      templateName,      position,
                      rotation,          group};
    if (!Transmit(InstantiateMsg{object.viewId, templateName, position, rotation, group}))
        return std::nullopt;
    return object;
}

bool NetworkClient::DestroyObject(int32_t viewId) {
    if (!room_) return false;
    return Transmit(DestroyObjectMsg{viewId});
}

bool NetworkClient::SendRpc(int32_t viewId, const std::string& method, RpcTarget target,
                            const NetArgs& args) {
    // The state is tested besides room_, because room_ is still set while the client is Leaving.
    if (!room_ || state_ != ClientState::InRoom) return false;
    for (const std::string& why :
         {NetValidation::CheckName(method, "method"), NetValidation::CheckArgs(args)})
        if (!why.empty()) return Refuse("remote call", why);
    return Transmit(RpcMsg{viewId, method, target, args});
}

// Goes out on NetChannel::Stream, where the other requests here take Transmit's default channel.
bool NetworkClient::SendState(int32_t viewId, const NetArgs& values) {
    if (!room_ || state_ != ClientState::InRoom) return false;
    if (auto why = NetValidation::CheckArgs(values); !why.empty()) return Refuse("state", why);
    return Transmit(StateUpdateMsg{viewId, values}, NetChannel::Stream);
}

// The load is requested locally whoever calls. An online master with syncScene_ on first records
// the scene in room_ and tells the server.
void NetworkClient::LoadLevel(const std::string& sceneName) {
    if (syncScene_ && room_ && IsMasterClient() && !offline_) {
        room_->sceneName = sceneName;
        Transmit(LoadSceneMsg{sceneName});
    }
    if (objectHandler_) objectHandler_->OnSceneLoadRequested(sceneName);
}

// --- receiving ---

void NetworkClient::Service() {
    if (!connection_) return;
    // Events are gathered first and handled afterwards, as handling one can reset connection_ or
    // put a new one in its place.
    std::vector<EnetClientConnection::Event> events;
    connection_->Service(events);
    for (auto& event : events) {
        switch (event.kind) {
            case EnetClientConnection::Event::Kind::Connected:
                // Sent on each new transport connection, including one opened by a redirect. The
                // server's WelcomeMsg then completes the connect or carries on with the join.
                Transmit(HelloMsg{NetLimits::kProtocolVersion, settings_.appVersion, local_.userId,
                                  local_.nickName});
                break;
            case EnetClientConnection::Event::Kind::Received:
                HandlePacket(event.data);
                if (!connection_) return;  // refused
                break;
            case EnetClientConnection::Event::Kind::Disconnected:
                if (event.code == static_cast<uint32_t>(NetErrorCode::TooManyConnections)) RefusedAtConnect();
                HandleTransportDisconnect();
                return;
        }
    }
    SendTimeRequestIfDue();
    if (connection_) connection_->Flush();
}

// The first five requests go out about 0.1 s apart, the later ones 1 s apart: after the fourth the
// count is 4, below kTimeSyncFastSamples, and after the fifth it is 5. The intervals are minimums,
// since the test runs once per Service call.
void NetworkClient::SendTimeRequestIfDue() {
    if (!welcomed_ || !connection_) return;
    double now = LocalSeconds();
    if (now < nextTimeRequest_) return;
    Transmit(TimeRequestMsg{now});
    ++timeRequestsSent_;
    nextTimeRequest_ =
        now + (timeRequestsSent_ < kTimeSyncFastSamples ? kTimeSyncFastInterval : kTimeSyncInterval);
}

// A packet that does not decode is logged and skipped; the connection goes on.
void NetworkClient::HandlePacket(const std::vector<uint8_t>& bytes) {
    std::string error;
    auto message = DecodeServerMessage(bytes, &error);
    if (!message) {
        spdlog::warn("net: dropped a bad packet from the server: {}", error);
        return;
    }
    Handle(*message);
}

void NetworkClient::Handle(const ServerMessage& message) {
    // The inner call picks the overload by the type of the alternative, so a type added to the
    // variant needs an overload of its own. Without one, m would convert back to ServerMessage and
    // this would call itself without end.
    std::visit([this](const auto& m) { Handle(m); }, message);
}

void NetworkClient::Handle(const WelcomeMsg& m) {
    welcomed_ = true;
    double now = LocalSeconds();
    // The welcome does not answer a timed request, so the same local time serves as both ends of
    // this first sample. The zero below makes the next SendTimeRequestIfDue send at once.
    serverClock_.AddSample(now, m.serverTime, now);
    nextTimeRequest_ = 0;
    if (redirectRoom_) {
        // Sent here for a room: the join goes on, and the game never saw the connection change.
        Transmit(JoinRoomMsg{*redirectRoom_});
        redirectRoom_.reset();
        return;
    }
    state_ = ClientState::ConnectedToMaster;
    spdlog::info("net: connected to master");
    dispatcher_.Post([this] { dispatcher_.Notify([](INetworkCallbacks& c) { c.OnConnectedToMaster(); }); });
}

// refusalCause_ has to be set before HandleTransportDisconnect reads it. connection_ is gone on
// return, which is what Service tests after each packet.
void NetworkClient::Handle(const RefusedMsg& m) {
    disconnectReason_ = m.reason;
    refusalCause_ = m.code == NetErrorCode::VersionMismatch ? DisconnectCause::VersionMismatch
                                                            : DisconnectCause::DisconnectByServerLogic;
    spdlog::warn("net: refused by the server: {}", m.reason);
    // The server closes the connection after a refusal; do not wait for its goodbye.
    if (connection_) connection_->DisconnectNow();
    HandleTransportDisconnect();
}

void NetworkClient::Handle(const TimeReplyMsg& m) {
    serverClock_.AddSample(m.clientTime, m.serverTime, LocalSeconds());
}

// The flag turns in the posted task just before the callback, so code running in OnJoinedLobby
// sees the new value.
void NetworkClient::Handle(const JoinedLobbyMsg&) {
    dispatcher_.Post([this] {
        inLobby_ = true;
        dispatcher_.Notify([](INetworkCallbacks& c) { c.OnJoinedLobby(); });
    });
}

void NetworkClient::Handle(const LeftLobbyMsg&) {
    dispatcher_.Post([this] {
        inLobby_ = false;
        dispatcher_.Notify([](INetworkCallbacks& c) { c.OnLeftLobby(); });
    });
}

void NetworkClient::Handle(const RoomListMsg& m) {
    // The list is captured by value, because m belongs to the caller and may be gone when the task
    // runs.
    dispatcher_.Post([this, rooms = m.rooms] {
        dispatcher_.Notify([&rooms](INetworkCallbacks& c) { c.OnRoomListUpdate(rooms); });
    });
}

void NetworkClient::Handle(const OperationFailedMsg& m) {
    // A failed look from inside a room leaves state_ at InRoom, so the player stays there; a
    // client that was Joining falls back to ConnectedToMaster.
    if (state_ == ClientState::Joining) state_ = ClientState::ConnectedToMaster;
    // A random join that was redirected fails as a join by name; the game asked for a random one.
    NetOperation operation = pendingOperation_.value_or(m.operation);
    // Cleared here and not in the task: state_ already allows a new request, and a late clear
    // would wipe the pendingOperation_ which that request sets.
    pendingOperation_.reset();
    dispatcher_.Post([this, m, operation] {
        int code = static_cast<int>(m.code);
        dispatcher_.Notify([&m, code, operation](INetworkCallbacks& c) {
            switch (operation) {
                case NetOperation::CreateRoom:
                    c.OnCreateRoomFailed(code, m.message);
                    break;
                case NetOperation::JoinRoom:
                    c.OnJoinRoomFailed(code, m.message);
                    break;
                case NetOperation::JoinRandomRoom:
                    c.OnJoinRandomFailed(code, m.message);
                    break;
                default:  // accounts and leaderboards are GameServicesClient's
                    break;
            }
        });
    });
}

void NetworkClient::Handle(const RedirectMsg& m) {
    // A look from a room for an older one is sent on to it: the room it leaves is gone with the connection.
    const bool moving = state_ == ClientState::InRoom && pendingOperation_ == NetOperation::JoinRandomRoom;
    // A redirect is followed just while a join is under way or a look from a room is pending;
    // otherwise it is ignored.
    if ((state_ != ClientState::Joining && !moving) || !connection_) return;
    if (moving) {
        state_ = ClientState::Joining;
        dispatcher_.Post([this] { room_.reset(); });
    }
    // An empty host stands for the one in use now, so just the port changes.
    std::string host = m.host.empty() ? currentHost_ : m.host;
    spdlog::info("net: room {} is served at {}:{}; reconnecting there", m.roomName, host, m.port);
    // The new link is opened before the old one is dropped. If Connect fails, the client is still
    // on its present server and the failure can end in ConnectedToMaster.
    auto next = std::make_unique<EnetClientConnection>();
    if (!next->Connect(host, m.port)) {
        Refuse("redirect", "cannot reach " + host);
        return Handle(OperationFailedMsg{pendingOperation_.value_or(NetOperation::JoinRoom),
                                         NetErrorCode::RoomNotFound, "the room cannot be reached"});
    }
    connection_->DisconnectNow();
    connection_ = std::move(next);
    currentHost_ = host;
    redirectRoom_ = m.roomName;
    // The new server has to welcome the client afresh; until it does, a loss counts as
    // ExceptionOnConnect. The old clock samples came from the former connection and are discarded.
    welcomed_ = false;
    serverClock_.Reset();
    timeRequestsSent_ = 0;
}

// Builds the room in full before it replaces room_. Each player's local and master flags come from
// comparing actor numbers: with localActor 2 and masterActor 1, player 2 is the local one and
// player 1 the master.
void NetworkClient::EnterRoom(const JoinedRoomMsg& m) {
    NetRoom room;
    room.name = m.roomName;
    room.maxPlayers = m.maxPlayers;
    room.isOpen = m.open;
    room.isVisible = m.visible;
    room.customProperties = m.properties;
    room.lobbyProperties = m.lobbyProperties;
    room.masterActor = m.masterActor;
    room.localActor = m.localActor;
    room.sceneName = m.sceneName;
    for (const PlayerInfo& p : m.players)
        room.players[p.actorNumber] = NetPlayer{p.actorNumber,
                                                p.nickname,
                                                p.userId,
                                                p.actorNumber == m.localActor,
                                                p.actorNumber == m.masterActor,
                                                p.properties};
    room_ = std::move(room);
    // Flags asked for in a former room must not leak into this one. View serials start over too,
    // so the first Instantiate here uses serial 1.
    askedFlags_.reset();
    state_ = ClientState::InRoom;
    inLobby_ = false;
    nextViewSerial_ = 0;
}

void NetworkClient::Handle(const JoinedRoomMsg& m) {
    bool created = pendingOperation_ == NetOperation::CreateRoom;
    pendingOperation_.reset();
    // Properties set outside a room travel with the player into the next one.
    PropertyTable carried = local_.customProperties;
    // The order counts: room_ is filled before any callback, OnCreatedRoom comes ahead of
    // OnJoinedRoom, and a scene load is requested before the room's existing objects are handed
    // over.
    dispatcher_.Post([this, m, created, carried] {
        EnterRoom(m);
        // Offline nothing is sent, since Transmit has already passed the local player, properties
        // included, to offlineHost_.
        if (!offline_ && !carried.empty()) Transmit(SetPlayerPropertiesMsg{m.localActor, carried});
        if (created) dispatcher_.Notify([](INetworkCallbacks& c) { c.OnCreatedRoom(); });
        dispatcher_.Notify([](INetworkCallbacks& c) { c.OnJoinedRoom(); });
        if (syncScene_ && !m.sceneName.empty() && objectHandler_)
            objectHandler_->OnSceneLoadRequested(m.sceneName);
        if (objectHandler_)
            for (const ObjectInfo& object : m.objects)
                objectHandler_->OnRemoteInstantiate(object);
    });
}

void NetworkClient::Handle(const LeftRoomMsg&) {
    dispatcher_.Post([this] {
        // Saves the latest properties into local_ before room_ goes, so that they can be carried
        // into the next room.
        if (room_ && room_->FindPlayer(room_->localActor))
            local_.customProperties = room_->FindPlayer(room_->localActor)->customProperties;
        room_.reset();
        state_ = ClientState::ConnectedToMaster;
        dispatcher_.Notify([](INetworkCallbacks& c) { c.OnLeftRoom(); });
        dispatcher_.Notify([](INetworkCallbacks& c) { c.OnConnectedToMaster(); });
    });
}

void NetworkClient::Handle(const PlayerEnteredMsg& m) {
    dispatcher_.Post([this, m] {
        if (!room_) return;
        const PlayerInfo& p = m.player;
        NetPlayer& player = room_->players[p.actorNumber];
        player = NetPlayer{p.actorNumber, p.nickname, p.userId, false, false, p.properties};
        // Handlers get a copy, so one that makes room_ go away does not leave the others with a
        // dangling reference.
        NetPlayer copy = player;
        dispatcher_.Notify([&copy](INetworkCallbacks& c) { c.OnPlayerEnteredRoom(copy); });
    });
}

// An unknown actor is ignored without a callback. The entry is erased first, so PlayerList no
// longer has the player during OnPlayerLeftRoom. Example: with actors 1, 2 and 3 and master 1,
// actor 1 leaving makes 2 the master, while actor 3 leaving changes no master.
void NetworkClient::Handle(const PlayerLeftMsg& m) {
    dispatcher_.Post([this, actor = m.actorNumber] {
        if (!room_) return;
        auto it = room_->players.find(actor);
        if (it == room_->players.end()) return;
        NetPlayer gone = it->second;
        room_->players.erase(it);
        // The server names the member with the lowest actor number master right after this; taking it
        // now lets the leave's handlers already act as the new master.
        if (gone.actorNumber == room_->masterActor && !room_->players.empty()) {
            room_->masterActor = room_->players.begin()->first;
            for (auto& [number, player] : room_->players)
                player.isMasterClient = number == room_->masterActor;
        }
        dispatcher_.Notify([&gone](INetworkCallbacks& c) { c.OnPlayerLeftRoom(gone); });
    });
}

// The old master is not compared, so OnMasterClientSwitched is still raised when the handler of
// PlayerLeftMsg has already put the same actor in place. For an actor not in the room, masterActor
// is set but no callback follows.
void NetworkClient::Handle(const MasterSwitchedMsg& m) {
    dispatcher_.Post([this, actor = m.masterActor] {
        if (!room_) return;
        room_->masterActor = actor;
        for (auto& [number, player] : room_->players)
            player.isMasterClient = number == actor;
        if (const NetPlayer* master = room_->FindPlayer(actor)) {
            NetPlayer copy = *master;
            dispatcher_.Notify([&copy](INetworkCallbacks& c) { c.OnMasterClientSwitched(copy); });
        }
    });
}

void NetworkClient::Handle(const PlayerPropertiesChangedMsg& m) {
    dispatcher_.Post([this, m] {
        if (!room_) return;
        NetPlayer* player = room_->FindPlayer(m.actorNumber);
        if (!player) return;
        MergeInto(player->customProperties, m.changes);
        // The copy is taken after the merge, so the callback gets the player's new table and,
        // beside it, just the changed keys.
        NetPlayer copy = *player;
        dispatcher_.Notify(
            [&copy, &m](INetworkCallbacks& c) { c.OnPlayerPropertiesUpdate(copy, m.changes); });
    });
}

void NetworkClient::Handle(const RoomPropertiesChangedMsg& m) {
    dispatcher_.Post([this, m] {
        if (!room_) return;
        MergeInto(room_->customProperties, m.changes);
        dispatcher_.Notify([&m](INetworkCallbacks& c) { c.OnRoomPropertiesUpdate(m.changes); });
    });
}

void NetworkClient::Handle(const RoomFlagsChangedMsg& m) {
    dispatcher_.Post([this, m] {
        if (!room_) return;
        room_->isOpen = m.open;
        room_->isVisible = m.visible;
        // After two quick requests the first confirmation does not match the last pair asked for
        // and leaves askedFlags_ in place. The matching one clears it, and room_ is the reference
        // again.
        if (askedFlags_ == RoomFlags{m.open, m.visible}) askedFlags_.reset();
    });
}

// No callback goes with this; the new name shows when the player's entry is next read.
void NetworkClient::Handle(const NicknameChangedMsg& m) {
    dispatcher_.Post([this, m] {
        if (!room_) return;
        if (NetPlayer* player = room_->FindPlayer(m.actorNumber)) player->nickName = m.nickname;
    });
}

void NetworkClient::Handle(const RpcReceivedMsg& m) {
    dispatcher_.Post([this, m] {
        // room_ is tested when the task runs, not on arrival, so a call whose turn comes after the
        // room is gone is dropped. The object and state handlers below do the same.
        if (room_ && objectHandler_)
            objectHandler_->OnRpc(m.method, m.args, NetMessageInfo{m.senderActor, m.serverTime, m.viewId});
    });
}

void NetworkClient::Handle(const ObjectInstantiatedMsg& m) {
    dispatcher_.Post([this, m] {
        if (room_ && objectHandler_) objectHandler_->OnRemoteInstantiate(m.object);
    });
}

void NetworkClient::Handle(const ObjectDestroyedMsg& m) {
    dispatcher_.Post([this, m] {
        if (room_ && objectHandler_) objectHandler_->OnRemoteDestroy(m.viewId);
    });
}

void NetworkClient::Handle(const StateReceivedMsg& m) {
    dispatcher_.Post([this, m] {
        if (room_ && objectHandler_)
            objectHandler_->OnState(m.values, NetMessageInfo{m.senderActor, m.serverTime, m.viewId});
    });
}

void NetworkClient::Handle(const SceneLoadMsg& m) {
    dispatcher_.Post([this, m] {
        if (!room_) return;
        // The name is recorded even without syncScene_, which decides just whether the load is
        // requested here.
        room_->sceneName = m.sceneName;
        if (syncScene_ && objectHandler_) objectHandler_->OnSceneLoadRequested(m.sceneName);
    });
}

// Leaves state_ and pendingOperation_ as they are and raises no callback; the text is kept in
// serverError_.
void NetworkClient::Handle(const ErrorNoticeMsg& m) {
    serverError_ = m.message;
    spdlog::warn("net: the server refused a request: {}", m.message);
}

}  // namespace stel

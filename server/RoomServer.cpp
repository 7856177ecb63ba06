#include "server/RoomServer.h"

#include <algorithm>
#include <chrono>
#include <optional>

#include "server/LeaderboardStore.h"
#include "server/RoomPropertyRule.h"
#include "services/net/MessageCodec.h"
#include "services/net/NetLimits.h"
#include "services/net/NetValidation.h"

namespace stel {
namespace {

// Event lines a second per network thread, with bursts of twice as many.
constexpr double kLogLinesPerSecond = 50;

DropReason DropReasonOf(NetErrorCode code) {
    switch (code) {
        case NetErrorCode::RateLimited:
            return DropReason::RateLimited;
        case NetErrorCode::NotAuthorized:
            return DropReason::NotAuthorized;
        case NetErrorCode::VersionMismatch:
            return DropReason::VersionMismatch;
        case NetErrorCode::UserIdInUse:
            return DropReason::UserIdInUse;
        default:
            return DropReason::BadMessage;
    }
}

bool IsRelay(const ClientMessage& message) {
    return std::holds_alternative<RpcMsg>(message) || std::holds_alternative<StateUpdateMsg>(message);
}

}  // namespace

RoomServer::RoomServer(const ServerOptions& options, IServerOutput& output)
    : options_(options),
      output_(output),
      ownDirectory_(std::make_unique<RoomDirectory>(options.maxRooms)),
      directory_(*ownDirectory_),
      thread_(directory_.AddThread(options.port, nullptr)),
      log_(kLogLinesPerSecond, 2 * kLogLinesPerSecond) {}

RoomServer::RoomServer(const ServerOptions& options, IServerOutput& output, RoomDirectory& directory,
                       int thread)
    : options_(options),
      output_(output),
      directory_(directory),
      thread_(thread),
      log_(kLogLinesPerSecond, 2 * kLogLinesPerSecond) {}

template <class M>
void RoomServer::SendTo(const ServerSession& s, const M& message, NetChannel channel) {
    output_.Send(s.id, EncodeMessage(ServerMessage{message}), channel);
}

template <class M>
void RoomServer::SendToRoom(const ServerRoom& room, const M& message, int32_t exceptActor,
                            NetChannel channel) {
    std::vector<uint8_t> bytes = EncodeMessage(ServerMessage{message});
    for (const auto& [actor, member] : room.Members())
        if (actor != exceptActor) output_.Send(member->id, bytes, channel);
    if constexpr (std::is_same_v<M, RpcReceivedMsg> || std::is_same_v<M, StateReceivedMsg>) {
        size_t copies = room.Members().size() - (exceptActor != 0 && room.Members().count(exceptActor));
        ServerCounters::Add(counters_.callsRelayed);
        ServerCounters::Add(counters_.bytesRelayed, copies * bytes.size());
    }
}

void RoomServer::Fail(ServerSession& s, NetErrorCode code, const std::string& why) {
    SendTo(s, ErrorNoticeMsg{code, why});
    if (++s.strikes > kMaxStrikes) Refuse(s, code, "too many refused messages: " + why);
}

void RoomServer::Refuse(ServerSession& s, NetErrorCode code, const std::string& reason) {
    log_.Warn(s.id, s.room ? s.room->Name() : "", "refused: {}", reason);
    SendTo(s, RefusedMsg{code, reason});
    s.dropped = true;
    counters_.Drop(DropReasonOf(code));
    output_.Drop(s.id);
}

void RoomServer::Redirect(ServerSession& s, const RoomLocation& where) {
    log_.Info(s.id, where.name, "sent to {}:{}", where.host.empty() ? "this host" : where.host, where.port);
    SendTo(s, RedirectMsg{where.host, where.port, where.name});
    // The client comes back under the same identity elsewhere: it is free from now on.
    ReleaseIdentity(s);
    lobby_.erase(s.id);
    s.inLobby = false;
    s.dropped = true;
    ServerCounters::Add(counters_.redirects);
    output_.Drop(s.id);
}

void RoomServer::ReleaseIdentity(ServerSession& s) {
    if (!s.chatUserId.empty()) directory_.ReleaseChatUser(s.chatUserId, s.id);
    if (s.greeted) directory_.ReleaseUser(s.userId);
    s.chatUserId.clear();
    s.greeted = false;
}

void RoomServer::DropAll() {
    for (auto& [id, s] : sessions_)
        if (!s->dropped) {
            s->dropped = true;
            counters_.Drop(DropReason::Drained);
            output_.Drop(id);
        }
}

void RoomServer::FailOperation(ServerSession& s, NetOperation op, NetErrorCode code, const std::string& why) {
    SendTo(s, OperationFailedMsg{op, code, why});
}

// --- connections ---

void RoomServer::OnConnect(SessionId id, double now) {
    sessions_[id] =
        std::make_unique<ServerSession>(id, now, options_.messagesPerSecond, options_.messageBurst);
    ServerCounters::Add(counters_.clients);
    log_.Info(id, "", "connected");
}

void RoomServer::OnDisconnect(SessionId id) {
    auto it = sessions_.find(id);
    if (it == sessions_.end()) return;
    ServerSession& s = *it->second;
    if (s.room) LeaveRoom(s);
    lobby_.erase(id);
    log_.Info(id, "", "disconnected ({})", s.userId.empty() ? "no hello" : s.userId);
    ReleaseIdentity(s);
    sessions_.erase(it);
    counters_.clients.store(sessions_.size(), std::memory_order_relaxed);
}

void RoomServer::Tick(double now) {
    for (auto& [id, s] : sessions_)
        if (!s->greeted && !s->dropped && now - s->connectedAt > kHelloTimeout)
            Refuse(*s, NetErrorCode::NotAuthorized, "no hello in time");
}

void RoomServer::OnPacket(SessionId id, std::span<const uint8_t> bytes, double now) {
    auto it = sessions_.find(id);
    if (it == sessions_.end() || it->second->dropped) return;
    ServerSession& s = *it->second;
    if (!s.limiter.Allow(now)) {
        if (++s.floodCount > options_.messageBurst)
            return Refuse(s, NetErrorCode::RateLimited, "message rate exceeded");
        if (now - s.lastRateNotice >= 1.0) {
            s.lastRateNotice = now;
            SendTo(s, ErrorNoticeMsg{NetErrorCode::RateLimited, "too many messages; some were dropped"});
        }
        return;
    }
    s.floodCount = 0;
    std::string error;
    auto message = DecodeClientMessage(bytes, &error);
    if (!message) return Fail(s, NetErrorCode::BadMessage, "malformed message: " + error);
    if (!s.greeted && !std::holds_alternative<HelloMsg>(*message))
        return Refuse(s, NetErrorCode::NotAuthorized, "the first message must be hello");
    int strikesBefore = s.strikes;
    if (IsRelay(*message)) {
        auto start = std::chrono::steady_clock::now();
        Dispatch(s, *message, now);
        counters_.RecordRelay(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    } else {
        Dispatch(s, *message, now);
    }
    if (s.strikes == strikesBefore) s.strikes = 0;
}

void RoomServer::Dispatch(ServerSession& s, const ClientMessage& message, double now) {
    std::visit([&](const auto& m) { Handle(s, m, now); }, message);
}

void RoomServer::Handle(ServerSession& s, const HelloMsg& m, double now) {
    if (s.greeted) return Fail(s, NetErrorCode::BadMessage, "hello sent twice");
    if (m.protocolVersion != NetLimits::kProtocolVersion)
        return Refuse(s, NetErrorCode::VersionMismatch,
                      "This game speaks network protocol " + std::to_string(m.protocolVersion) +
                          " but the server speaks " + std::to_string(NetLimits::kProtocolVersion) +
                          ". Please update the game.");
    std::string userId = m.userId.empty() ? directory_.UniqueUserId(s.id) : m.userId;
    for (const std::string& why :
         {NetValidation::CheckName(userId, "user id"), NetValidation::CheckName(m.nickname, "nickname")})
        if (!why.empty()) return Refuse(s, NetErrorCode::BadMessage, why);
    if (!directory_.ClaimUser(userId))
        return Refuse(s, NetErrorCode::UserIdInUse, "user id " + userId + " is in use");
    s.greeted = true;
    s.userId = userId;
    s.nickname = m.nickname;
    log_.Info(s.id, "", "is {} ({}, game {})", userId, m.nickname, m.appVersion);
    SendTo(s, WelcomeMsg{now});
}

void RoomServer::Handle(ServerSession& s, const TimeRequestMsg& m, double now) {
    SendTo(s, TimeReplyMsg{m.clientTime, now});
}

// --- lobby ---

void RoomServer::NotifyLobby(const ServerRoom& room, bool removed) {
    bool listed = room.IsVisible() && !removed;
    // Lobbies hear of a room while it is listed and once when it stops being; the directory always.
    bool announce = listed || room.listedInLobby;
    const_cast<ServerRoom&>(room).listedInLobby = listed;
    RoomInfo update = room.Listing(!listed);
    if (removed)
        directory_.Release(thread_, room.Name(), announce ? &update : nullptr);
    else
        directory_.Publish(thread_, room.Summary(), announce ? &update : nullptr);
    if (announce) SendToLobby(update);
}

void RoomServer::SendToLobby(const RoomInfo& update) {
    if (lobby_.empty()) return;
    std::vector<uint8_t> bytes = EncodeMessage(ServerMessage{RoomListMsg{{update}}});
    for (SessionId id : lobby_)
        output_.Send(id, bytes, NetChannel::Reliable);
}

void RoomServer::OnListingChanged(const RoomInfo& info) {
    SendToLobby(info);
}

void RoomServer::Handle(ServerSession& s, const JoinLobbyMsg&, double) {
    if (s.room) return Fail(s, NetErrorCode::AlreadyInRoom, "cannot join the lobby from a room");
    lobby_.insert(s.id);
    s.inLobby = true;
    SendTo(s, JoinedLobbyMsg{});
    for (ServerRoom* room : roomOrder_)
        if (room->IsVisible()) room->listedInLobby = true;
    SendTo(s, RoomListMsg{directory_.Listing(NetLimits::kMaxListedRooms)});
}

void RoomServer::Handle(ServerSession& s, const LeaveLobbyMsg&, double) {
    if (!s.inLobby) return Fail(s, NetErrorCode::BadMessage, "not in the lobby");
    lobby_.erase(s.id);
    s.inLobby = false;
    SendTo(s, LeftLobbyMsg{});
}

// --- rooms ---

bool RoomServer::RequireRoom(ServerSession& s) {
    if (s.room) return true;
    Fail(s, NetErrorCode::NotInRoom, "not in a room");
    return false;
}

bool RoomServer::RequireNoRoom(ServerSession& s, NetOperation op) {
    if (!s.room) return true;
    FailOperation(s, op, NetErrorCode::AlreadyInRoom, "already in a room");
    return false;
}

void RoomServer::EnterRoom(ServerSession& s, ServerRoom& room) {
    lobby_.erase(s.id);
    s.inLobby = false;
    s.properties.clear();
    s.room = &room;
    s.actor = room.Add(s);
    log_.Info(s.id, room.Name(), "{} joined as actor {}", s.userId, s.actor);
    SendTo(s, room.Snapshot(s.actor));
    SendToRoom(room, PlayerEnteredMsg{ServerRoom::InfoOf(s)}, s.actor);
    NotifyLobby(room, false);
}

void RoomServer::LeaveRoom(ServerSession& s) {
    ServerRoom& room = *s.room;
    int32_t actor = s.actor;
    bool masterChanged = room.Remove(actor);
    s.room = nullptr;
    s.actor = 0;
    s.properties.clear();
    log_.Info(s.id, room.Name(), "{} left", s.userId);
    if (room.IsEmpty()) return CloseRoom(room);
    SendToRoom(room, PlayerLeftMsg{actor});
    if (masterChanged) {
        log_.Info(s.id, room.Name(), "master client is now actor {}", room.MasterActor());
        SendToRoom(room, MasterSwitchedMsg{room.MasterActor()});
    }
    NotifyLobby(room, false);
}

void RoomServer::CloseRoom(ServerRoom& room) {
    NotifyLobby(room, true);
    log_.Info(0, room.Name(), "closed");
    roomOrder_.erase(std::remove(roomOrder_.begin(), roomOrder_.end(), &room), roomOrder_.end());
    rooms_.erase(room.Name());
    counters_.rooms.store(rooms_.size(), std::memory_order_relaxed);
}

void RoomServer::Handle(ServerSession& s, const CreateRoomMsg& m, double) {
    if (!RequireNoRoom(s, NetOperation::CreateRoom)) return;
    if (draining_)
        return FailOperation(s, NetOperation::CreateRoom, NetErrorCode::ServerClosing,
                             "the server is closing");
    if (!m.roomName.empty())
        if (auto why = NetValidation::CheckName(m.roomName, "room name"); !why.empty())
            return FailOperation(s, NetOperation::CreateRoom, NetErrorCode::BadMessage, why);
    std::string name = m.roomName;
    switch (directory_.ClaimRoom(name, thread_)) {
        case RoomDirectory::Claim::Claimed:
            break;
        case RoomDirectory::Claim::Full:
            return FailOperation(s, NetOperation::CreateRoom, NetErrorCode::TooManyRooms,
                                 "the server is full");
        case RoomDirectory::Claim::Taken:
            return FailOperation(s, NetOperation::CreateRoom, NetErrorCode::RoomExists,
                                 "a room of that name exists");
        case RoomDirectory::Claim::Unavailable:
            return FailOperation(s, NetOperation::CreateRoom, NetErrorCode::DirectoryUnavailable,
                                 "room names cannot be checked right now; try again or leave the name empty");
    }
    auto room = std::make_unique<ServerRoom>(name, m.options, m.expectedUsers);
    ServerRoom& created = *room;
    rooms_.emplace(name, std::move(room));
    roomOrder_.push_back(&created);
    counters_.rooms.store(rooms_.size(), std::memory_order_relaxed);
    log_.Info(s.id, name, "created by {}", s.userId);
    EnterRoom(s, created);
}

void RoomServer::Handle(ServerSession& s, const JoinRoomMsg& m, double) {
    if (!RequireNoRoom(s, NetOperation::JoinRoom)) return;
    auto it = rooms_.find(m.roomName);
    if (it == rooms_.end()) {
        if (auto elsewhere = directory_.Find(m.roomName); elsewhere && !IsHere(*elsewhere))
            return Redirect(s, *elsewhere);
        return FailOperation(s, NetOperation::JoinRoom, NetErrorCode::RoomNotFound, "no room of that name");
    }
    ServerRoom& room = *it->second;
    if (!room.IsOpen())
        return FailOperation(s, NetOperation::JoinRoom, NetErrorCode::RoomClosed, "the room is closed");
    if (!room.HasSeatFor(s.userId))
        return FailOperation(s, NetOperation::JoinRoom, NetErrorCode::RoomFull, "the room is full");
    EnterRoom(s, room);
}

void RoomServer::Handle(ServerSession& s, const JoinRandomRoomMsg& m, double) {
    if (s.room) return MoveToOlderRoom(s, m);
    auto match = std::find_if(roomOrder_.begin(), roomOrder_.end(), [&](ServerRoom* room) {
        return room->MatchesRandom(m.expectedProperties, m.maxPlayers, s.userId);
    });
    if (match != roomOrder_.end() && !draining_) return EnterRoom(s, **match);
    // Elsewhere: another thread's room, or another process's; a draining server looks only at the latter.
    if (auto elsewhere = directory_.FindRandom(m.expectedProperties, m.maxPlayers, thread_, draining_))
        return Redirect(s, *elsewhere);
    FailOperation(s, NetOperation::JoinRandomRoom, NetErrorCode::NoMatchFound, "no match found");
}

// The only member of a room open to matchmaking looks again: a matching room made before its own takes
// it in, and its own closes. Two players who searched at once, each making a room, thus end in the older
// one, never each in their own: its member finds nothing older and stays.
void RoomServer::MoveToOlderRoom(ServerSession& s, const JoinRandomRoomMsg& m) {
    ServerRoom& own = *s.room;
    if (own.Members().size() != 1 || !own.IsOpen() || !own.IsVisible())
        return FailOperation(s, NetOperation::JoinRandomRoom, NetErrorCode::AlreadyInRoom,
                             "already in a room");
    std::optional<RoomLocation> older;
    if (!draining_) older = directory_.FindOlderRandom(m.expectedProperties, m.maxPlayers, own.Name());
    ServerRoom* here = nullptr;
    if (older && older->local && older->thread == thread_) {
        auto it = rooms_.find(older->name);
        here = it != rooms_.end() && it->second->MatchesRandom(m.expectedProperties, m.maxPlayers, s.userId)
                   ? it->second.get()
                   : nullptr;
        if (!here) older.reset();
    }
    if (!older)
        return FailOperation(s, NetOperation::JoinRandomRoom, NetErrorCode::NoMatchFound, "no older room");
    log_.Info(s.id, own.Name(), "{} moves to the older room {}", s.userId, older->name);
    LeaveRoom(s);
    if (here) return EnterRoom(s, *here);
    Redirect(s, *older);
}

void RoomServer::Handle(ServerSession& s, const LeaveRoomMsg&, double) {
    if (!RequireRoom(s)) return;
    LeaveRoom(s);
    SendTo(s, LeftRoomMsg{});
}

void RoomServer::Handle(ServerSession& s, const SetNicknameMsg& m, double) {
    if (auto why = NetValidation::CheckName(m.nickname, "nickname"); !why.empty())
        return Fail(s, NetErrorCode::BadMessage, why);
    s.nickname = m.nickname;
    if (s.room) SendToRoom(*s.room, NicknameChangedMsg{s.actor, s.nickname});
}

// --- properties ---

void RoomServer::Handle(ServerSession& s, const SetPlayerPropertiesMsg& m, double) {
    if (!RequireRoom(s)) return;
    if (m.actorNumber != s.actor)
        return Fail(s, NetErrorCode::NotAuthorized, "a client writes only its own player properties");
    PropertyTable merged = s.properties;
    for (const auto& [key, value] : m.changes)
        merged[key] = value;
    if (merged.size() > NetLimits::kMaxPlayerProperties)
        return Fail(s, NetErrorCode::OverLimit, "too many player properties");
    s.properties = std::move(merged);
    SendToRoom(*s.room, PlayerPropertiesChangedMsg{s.actor, m.changes});
}

void RoomServer::Handle(ServerSession& s, const SetRoomPropertiesMsg& m, double) {
    if (!RequireRoom(s)) return;
    if (!RoomPropertyRule::MayWrite(s.room->MasterActor() == s.actor, m.changes))
        return Fail(s, NetErrorCode::NotMasterClient, "only the master client writes these room properties");
    if (!s.room->MergeProperties(m.changes))
        return Fail(s, NetErrorCode::OverLimit, "too many room properties");
    SendToRoom(*s.room, RoomPropertiesChangedMsg{m.changes});
    if (s.room->TouchesLobbyKeys(m.changes))
        NotifyLobby(*s.room, false);
    else if (s.room->IsOpen() && s.room->IsVisible())
        directory_.Publish(thread_, s.room->Summary(), nullptr);  // matchmaking sees every property
}

void RoomServer::Handle(ServerSession& s, const SetRoomFlagsMsg& m, double) {
    if (!RequireRoom(s)) return;
    if (s.room->MasterActor() != s.actor)
        return Fail(s, NetErrorCode::NotMasterClient, "only the master client opens or closes the room");
    s.room->SetFlags(m.open, m.visible);
    SendToRoom(*s.room, RoomFlagsChangedMsg{m.open, m.visible});
    NotifyLobby(*s.room, false);
}

// --- objects, calls, streams, scenes ---

void RoomServer::Handle(ServerSession& s, const RpcMsg& m, double now) {
    if (!RequireRoom(s)) return;
    if (m.target != RpcTarget::Others && m.target != RpcTarget::AllViaServer)
        return Fail(s, NetErrorCode::BadMessage, "unknown call target");
    int32_t except = m.target == RpcTarget::Others ? s.actor : 0;
    SendToRoom(*s.room, RpcReceivedMsg{s.actor, now, m.viewId, m.method, m.args}, except);
}

void RoomServer::Handle(ServerSession& s, const InstantiateMsg& m, double) {
    if (!RequireRoom(s)) return;
    if (m.viewId / NetLimits::kViewIdsPerActor != s.actor || m.viewId % NetLimits::kViewIdsPerActor == 0)
        return Fail(s, NetErrorCode::NotAuthorized, "view id outside the sender's range");
    if (s.room->FindObject(m.viewId)) return Fail(s, NetErrorCode::BadMessage, "view id in use");
    if (s.room->ObjectsOwnedBy(s.actor) >= NetLimits::kMaxObjectsPerPlayer)
        return Fail(s, NetErrorCode::OverLimit, "too many network objects");
    ObjectInfo object{s.actor, m.viewId, m.templateName, m.position, m.rotation, m.group};
    s.room->AddObject(object);
    SendToRoom(*s.room, ObjectInstantiatedMsg{object}, s.actor);
}

void RoomServer::Handle(ServerSession& s, const DestroyObjectMsg& m, double) {
    if (!RequireRoom(s)) return;
    const ObjectInfo* object = s.room->FindObject(m.viewId);
    if (!object) return Fail(s, NetErrorCode::BadMessage, "no such network object");
    if (object->ownerActor != s.actor && s.room->MasterActor() != s.actor)
        return Fail(s, NetErrorCode::NotAuthorized, "only the owner or the master client destroys an object");
    s.room->RemoveObject(m.viewId);
    SendToRoom(*s.room, ObjectDestroyedMsg{m.viewId}, s.actor);
}

void RoomServer::Handle(ServerSession& s, const StateUpdateMsg& m, double now) {
    if (!RequireRoom(s)) return;
    const ObjectInfo* object = s.room->FindObject(m.viewId);
    if (!object || object->ownerActor != s.actor)
        return Fail(s, NetErrorCode::NotAuthorized, "only the owner writes an object's stream");
    SendToRoom(*s.room, StateReceivedMsg{s.actor, now, m.viewId, m.values}, s.actor, NetChannel::Stream);
}

void RoomServer::Handle(ServerSession& s, const LoadSceneMsg& m, double) {
    if (!RequireRoom(s)) return;
    if (s.room->MasterActor() != s.actor)
        return Fail(s, NetErrorCode::NotMasterClient, "only the master client loads scenes for the room");
    if (auto why = NetValidation::CheckName(m.sceneName, "scene name"); !why.empty())
        return Fail(s, NetErrorCode::BadMessage, why);
    s.room->SetScene(m.sceneName);
    SendToRoom(*s.room, SceneLoadMsg{m.sceneName}, s.actor);
}

// --- chat ---

void RoomServer::Handle(ServerSession& s, const ChatConnectMsg& m, double) {
    if (!s.chatUserId.empty()) return Fail(s, NetErrorCode::BadMessage, "chat already connected");
    if (m.userId.empty()) return Fail(s, NetErrorCode::BadMessage, "chat needs a user id");
    if (auto why = NetValidation::CheckName(m.userId, "user id"); !why.empty())
        return Fail(s, NetErrorCode::BadMessage, why);
    // Where there are accounts, a user id is public and proves nothing: the chat takes only the id of
    // the account this connection signed in to, so no one reads or sends another's invitations.
    if (accounts_ && m.userId != s.accountId)
        return Fail(s, NetErrorCode::NotAuthorized, "chat as an account only after signing in to it");
    if (!directory_.ClaimChatUser(m.userId, s.id))
        return Fail(s, NetErrorCode::UserIdInUse, "chat user id in use");
    s.chatUserId = m.userId;
    log_.Info(s.id, "", "is chat user {}", m.userId);
    SendTo(s, ChatConnectedMsg{m.userId});
}

void RoomServer::Handle(ServerSession& s, const ChatSetStatusMsg& m, double) {
    if (s.chatUserId.empty()) return Fail(s, NetErrorCode::NotAuthorized, "chat not connected");
    s.chatStatus = m.status;
}

void RoomServer::Handle(ServerSession& s, const ChatSendPrivateMsg& m, double) {
    if (s.chatUserId.empty()) return Fail(s, NetErrorCode::NotAuthorized, "chat not connected");
    // The sender is the id this connection holds, whatever the message says.
    ChatPrivateMessageMsg delivery{s.chatUserId, s.chatUserId + ":" + m.target, m.message};
    std::vector<uint8_t> bytes = EncodeMessage(ServerMessage{delivery});
    auto target = directory_.FindChatUser(m.target);
    if (target)
        output_.Send(*target, bytes, NetChannel::Reliable);
    else if (!directory_.RelayPrivate(m.target, delivery))
        return Fail(s, NetErrorCode::UserOffline, "user " + m.target + " is offline");
    if (target != s.id) output_.Send(s.id, bytes, NetChannel::Reliable);
}

// --- accounts and leaderboards ---

static std::string BoardRule() {
    return "a leaderboard name is 1 to " + std::to_string(LeaderboardStore::kMaxBoardLength) +
           " letters, digits, '_', '-' or '.'";
}

bool RoomServer::RequireAccounts(ServerSession& s, NetOperation op) {
    if (accounts_) return true;
    FailOperation(s, op, NetErrorCode::GameServicesUnavailable,
                  "accounts and leaderboards are not available on this server");
    return false;
}

void RoomServer::Handle(ServerSession& s, const SignInMsg& m, double) {
    if (!RequireAccounts(s, NetOperation::SignIn)) return;
    for (const std::string& why : {NetValidation::CheckName(m.displayName, "display name"),
                                   NetValidation::CheckName(m.countryCode, "country code")})
        if (!why.empty()) return FailOperation(s, NetOperation::SignIn, NetErrorCode::BadMessage, why);
    if (m.userId.empty() && m.secret.empty()) {
        auto account = accounts_->CreateAccount(m.displayName, m.countryCode);
        if (!account)
            return FailOperation(s, NetOperation::SignIn, NetErrorCode::StoreFailed,
                                 "the account could not be made");
        s.accountId = account->userId;
        log_.Info(s.id, "", "signed in to the new account {}", s.accountId);
        return SendTo(s, SignedInMsg{account->userId, account->secret, m.displayName});
    }
    if (!accounts_->SignIn(m.userId, m.secret, m.displayName, m.countryCode))
        return FailOperation(s, NetOperation::SignIn, NetErrorCode::SignInRefused,
                             "unknown account or wrong secret");
    s.accountId = m.userId;
    log_.Info(s.id, "", "signed in to the account {}", s.accountId);
    SendTo(s, SignedInMsg{m.userId, "", m.displayName});
}

void RoomServer::Handle(ServerSession& s, const ReportScoreMsg& m, double) {
    if (!RequireAccounts(s, NetOperation::ReportScore)) return;
    auto fail = [&](NetErrorCode code, const std::string& why) {
        FailOperation(s, NetOperation::ReportScore, code, why);
    };
    if (s.accountId.empty()) return fail(NetErrorCode::NotSignedIn, "sign in before reporting a score");
    switch (accounts_->Report(m.board, s.accountId, m.score)) {
        case ReportResult::Kept:
            return SendTo(s, ScoreReportedMsg{m.board, m.score, true});
        case ReportResult::NotBetter:
            return SendTo(s, ScoreReportedMsg{m.board, m.score, false});
        case ReportResult::UnknownUser:
            return fail(NetErrorCode::NotSignedIn, "the account is gone; sign in again");
        case ReportResult::BadBoard:
            return fail(NetErrorCode::BadLeaderboard, BoardRule());
        case ReportResult::BadScore:
            return fail(NetErrorCode::ScoreOutOfRange,
                        "a score is 0 to " + std::to_string(LeaderboardStore::kMaxScore));
        case ReportResult::StoreFailed:
            return fail(NetErrorCode::StoreFailed, "the score could not be kept");
    }
}

void RoomServer::Handle(ServerSession& s, const FetchLeaderboardMsg& m, double) {
    if (!RequireAccounts(s, NetOperation::FetchLeaderboard)) return;
    if (!LeaderboardStore::ValidBoard(m.board))
        return FailOperation(s, NetOperation::FetchLeaderboard, NetErrorCode::BadLeaderboard, BoardRule());
    const int limit =
        m.limit == 0 ? NetLimits::kMaxLeaderboardRows : std::min(m.limit, NetLimits::kMaxLeaderboardRows);
    LeaderboardMsg board{m.board, {}};
    for (const LeaderboardEntry& entry : accounts_->Top(m.board, limit))
        board.rows.push_back({static_cast<int32_t>(board.rows.size() + 1), entry.userId, entry.name,
                              entry.country, static_cast<int32_t>(entry.score)});
    SendTo(s, board);
}

}  // namespace stel

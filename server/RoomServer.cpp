/*
 * Serves the connections of one network thread: OnPacket limits the rate, decodes, insists on a
 * hello first and passes the message to the Handle overload for its type, which changes the
 * session, room or lobby and answers through output_. rooms_ owns the rooms while sessions and
 * roomOrder_ hold plain pointers to them, so a room is closed only when its last member has left.
 * Changes to a room's listing pass through NotifyLobby, which keeps the directory and this
 * thread's lobby in step. These tables are used without a lock, so packets, ticks, account answers
 * and listing changes must all arrive on the server's own thread.
 */
#include "server/RoomServer.h"

#include <algorithm>
#include <chrono>
#include <optional>

#include "server/AddressLimits.h"
#include "server/CallRule.h"
#include "server/IAccountQueue.h"
#include "server/RoomPropertyRule.h"
#include "services/net/MessageCodec.h"
#include "services/net/NetLimits.h"
#include "services/net/NetValidation.h"

namespace stel {
namespace {

// Event lines a second per network thread, with bursts of twice as many.
constexpr double kLogLinesPerSecond = 50;

// Codes without a counter of their own, such as OverLimit or NotInRoom, are counted as BadMessage.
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

// Members are initialised in the order of their declaration, so ownDirectory_ has to be declared
// before directory_, and directory_ before thread_. The listener is null because no other thread
// shares this directory.
RoomServer::RoomServer(const ServerOptions& options, IServerOutput& output)
    : options_(options),
      output_(output),
      ownDirectory_(std::make_unique<RoomDirectory>(options.maxRooms)),
      directory_(*ownDirectory_),
      thread_(directory_.AddThread(options.port, nullptr)),
      log_(kLogLinesPerSecond, 2 * kLogLinesPerSecond) {}

// The index must come from AddThread on this same directory: ClaimRoom and the redirects look up
// the port by it.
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
    // Encoded once, and the same bytes go to each member.
    std::vector<uint8_t> bytes = EncodeMessage(ServerMessage{message});
    for (const auto& [actor, member] : room.Members())
        if (actor != exceptActor) output_.Send(member->id, bytes, channel);
    if constexpr (std::is_same_v<M, RpcReceivedMsg> || std::is_same_v<M, StateReceivedMsg>) {
        // count gives 1 only if the excepted actor is still a member: of 4 members with the sender
        // excepted, 3 copies are counted. Actor 0 stands for no one.
        size_t copies = room.Members().size() - (exceptActor != 0 && room.Members().count(exceptActor));
        ServerCounters::Add(counters_.callsRelayed);
        ServerCounters::Add(counters_.bytesRelayed, copies * bytes.size());
    }
}

void RoomServer::Fail(ServerSession& s, NetErrorCode code, const std::string& why) {
    SendTo(s, ErrorNoticeMsg{code, why});
    // OnPacket sets the strikes back to zero after a message that earned none, so only refusals in
    // a row add up to a drop.
    if (++s.strikes > kMaxStrikes) Refuse(s, code, "too many refused messages: " + why);
}

void RoomServer::Refuse(ServerSession& s, NetErrorCode code, const std::string& reason) {
    log_.Warn(s.id, s.room ? s.room->Name() : "", "refused: {}", reason);
    SendTo(s, RefusedMsg{code, reason});
    // The session stays in sessions_ until OnDisconnect; the flag makes OnPacket ignore whatever
    // still arrives from it.
    s.dropped = true;
    counters_.Drop(DropReasonOf(code));
    // Drop must not run OnDisconnect before it returns: Tick gets here while walking sessions_,
    // and erasing the entry would break its loop.
    output_.Drop(s.id);
}

void RoomServer::Redirect(ServerSession& s, const RoomLocation& where) {
    log_.Info(s.id, where.name, "sent to {}:{}", where.host.empty() ? "this host" : where.host, where.port);
    SendTo(s, RedirectMsg{where.host, where.port, where.name});
    // The client comes back under the same identity elsewhere: it is free from now on.
    ReleaseIdentity(s);
    // The session lives on until OnDisconnect, and would otherwise still be sent list updates.
    lobby_.erase(s.id);
    s.inLobby = false;
    s.dropped = true;
    ServerCounters::Add(counters_.redirects);
    output_.Drop(s.id);
}

// Safe to run twice, because what is released is also cleared. After a redirect OnDisconnect calls
// this again, and must not free an id that the client may by then hold through its new connection.
void RoomServer::ReleaseIdentity(ServerSession& s) {
    if (!s.chatUserId.empty()) directory_.ReleaseChatUser(s.chatUserId, s.id);
    if (s.greeted) directory_.ReleaseUser(s.userId);
    s.chatUserId.clear();
    s.greeted = false;
}

void RoomServer::DropAll() {
    for (auto& [id, s] : sessions_)
        if (!s->dropped) {
            // Connections already refused or redirected are skipped, so none is counted twice.
            // Their rooms and ids are given up later, in OnDisconnect.
            s->dropped = true;
            counters_.Drop(DropReason::Drained);
            output_.Drop(id);
        }
}

void RoomServer::NoteDropped(ServerSession& s, double now, const char* why) {
    // At most one notice a second, so a flood of messages is not answered by a flood of notices.
    // No strike is given.
    if (now - s.lastRateNotice < 1.0) return;
    s.lastRateNotice = now;
    SendTo(s, ErrorNoticeMsg{NetErrorCode::RateLimited, why});
}

void RoomServer::FailOperation(ServerSession& s, NetOperation op, NetErrorCode code, const std::string& why) {
    // Costs no strike, unlike Fail: a full room or a search without a match is an ordinary outcome
    // for an honest client.
    SendTo(s, OperationFailedMsg{op, code, why});
}

// --- connections ---

void RoomServer::OnConnect(SessionId id, double now, uint32_t address) {
    sessions_[id] =
        std::make_unique<ServerSession>(id, now, options_.messagesPerSecond, options_.messageBurst, address);
    ServerCounters::Add(counters_.clients);
    log_.Info(id, "", "connected");
}

void RoomServer::OnDisconnect(SessionId id) {
    auto it = sessions_.find(id);
    if (it == sessions_.end()) return;
    ServerSession& s = *it->second;
    // Must come before the session is erased, because the room keeps a pointer to each member. It
    // also tells the others and may close the room.
    if (s.room) LeaveRoom(s);
    lobby_.erase(id);
    log_.Info(id, "", "disconnected ({})", s.userId.empty() ? "no hello" : s.userId);
    ReleaseIdentity(s);
    // askedAccounts is set only after AskAccounts has found accounts_ present, so the pointer
    // needs no test of its own here.
    if (s.askedAccounts) accounts_->Forget(id);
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
        // Counts packets over the limit in a row. With a messageBurst of 40, the first 40 are
        // discarded and the 41st ends the connection; one packet within the limit starts the count
        // again.
        if (++s.floodCount > options_.messageBurst)
            return Refuse(s, NetErrorCode::RateLimited, "message rate exceeded");
        return NoteDropped(s, now, "too many messages; some were dropped");
    }
    s.floodCount = 0;
    std::string error;
    auto message = DecodeClientMessage(bytes, &error);
    if (!message) return Fail(s, NetErrorCode::BadMessage, "malformed message: " + error);
    // The handlers rely on this: past this point a session that sends anything but hello has a
    // claimed user id and a nickname.
    if (!s.greeted && !std::holds_alternative<HelloMsg>(*message))
        return Refuse(s, NetErrorCode::NotAuthorized, "the first message must be hello");
    // Handlers return nothing; a refusal through Fail shows only as a raised strike count, which
    // is compared after the dispatch.
    int strikesBefore = s.strikes;
    if (IsRelay(*message)) {
        // Only calls and streams are timed, covering the handler and its sends but not the
        // decoding above.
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
    // The overload is chosen by the message's type, so a type added to ClientMessage needs a
    // Handle of its own.
    std::visit([&](const auto& m) { Handle(s, m, now); }, message);
}

void RoomServer::Handle(ServerSession& s, const HelloMsg& m, double now) {
    if (s.greeted) return Fail(s, NetErrorCode::BadMessage, "hello sent twice");
    // The versions must be equal, and this is checked before anything else in the hello, so that
    // an outdated game is told to update and not that some field is wrong.
    if (m.protocolVersion != NetLimits::kProtocolVersion)
        return Refuse(s, NetErrorCode::VersionMismatch,
                      "This game speaks network protocol " + std::to_string(m.protocolVersion) +
                          " but the server speaks " + std::to_string(NetLimits::kProtocolVersion) +
                          ". Please update the game.");
    // A generated id passes through the same name check and claim as a chosen one.
    std::string userId = m.userId.empty() ? directory_.UniqueUserId(s.id) : m.userId;
    for (const std::string& why :
         {NetValidation::CheckName(userId, "user id"), NetValidation::CheckName(m.nickname, "nickname"),
          NetValidation::CheckName(m.appVersion, "game version")})
        if (!why.empty()) return Refuse(s, NetErrorCode::BadMessage, why);
    // Claimed last, since a session that is not yet greeted has no user id released: a check that
    // failed after the claim would leave the id taken.
    if (!directory_.ClaimUser(userId))
        return Refuse(s, NetErrorCode::UserIdInUse, "user id " + userId + " is in use");
    // From here on ReleaseIdentity gives the user id back.
    s.greeted = true;
    s.userId = userId;
    s.nickname = m.nickname;
    SetSeatId(s);
    log_.Info(s.id, "", "is {} ({}, game {})", userId, m.nickname, m.appVersion);
    SendTo(s, WelcomeMsg{now});
}

void RoomServer::Handle(ServerSession& s, const TimeRequestMsg& m, double now) {
    // The client's own time comes back unchanged beside the server's, so one exchange is enough to
    // estimate both the delay and the offset.
    SendTo(s, TimeReplyMsg{m.clientTime, now});
}

// --- lobby ---

void RoomServer::NotifyLobby(const ServerRoom& room, bool removed) {
    // A listed room that is hidden gives listed false but listedInLobby true, so it is announced
    // once as removed. Further changes while it is hidden are not announced, though the directory
    // still gets them.
    bool listed = room.IsVisible() && !removed;
    // Lobbies hear of a room while it is listed and once when it stops being; the directory always.
    bool announce = listed || room.listedInLobby;
    const_cast<ServerRoom&>(room).listedInLobby = listed;
    RoomInfo update = room.Listing(!listed);
    if (removed)
        directory_.Release(thread_, room.Name(), announce ? &update : nullptr);
    else
        directory_.Publish(thread_, room.Summary(), announce ? &update : nullptr);
    // The directory leaves out the thread that made the change, so this thread's own lobby is told
    // here.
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
    // The list sent next may contain these rooms, so they count as announced and the newcomer will
    // hear when one is hidden or closed.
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
    // This does cost a strike, unlike the refusal in RequireNoRoom, which is answered as a failed
    // operation.
    Fail(s, NetErrorCode::NotInRoom, "not in a room");
    return false;
}

bool RoomServer::RequireNoRoom(ServerSession& s, NetOperation op) {
    if (!s.room) return true;
    FailOperation(s, op, NetErrorCode::AlreadyInRoom, "already in a room");
    return false;
}

// The caller has already made sure that the session is in no room and that this room can take it.
void RoomServer::EnterRoom(ServerSession& s, ServerRoom& room) {
    lobby_.erase(s.id);
    s.inLobby = false;
    // Player properties belong to one stay in one room; those set elsewhere do not follow the
    // player in.
    s.properties.clear();
    s.room = &room;
    s.actor = room.Add(s);
    log_.Info(s.id, room.Name(), "{} joined as actor {}", s.userId, s.actor);
    // The newcomer gets the room's present state, with its own actor number, before any later
    // change can reach it; the others hear only who came in.
    SendTo(s, room.Snapshot(s.actor));
    SendToRoom(room, PlayerEnteredMsg{ServerRoom::InfoOf(s)}, s.actor);
    // The player count has changed, so lobbies and matchmaking need a new summary.
    NotifyLobby(room, false);
}

void RoomServer::LeaveRoom(ServerSession& s) {
    // The room and the actor number are kept aside, because the session's own fields are reset
    // before the others are told.
    ServerRoom& room = *s.room;
    int32_t actor = s.actor;
    bool masterChanged = room.Remove(actor);
    s.room = nullptr;
    s.actor = 0;
    s.properties.clear();
    log_.Info(s.id, room.Name(), "{} left", s.userId);
    // CloseRoom destroys the room, so nothing below may run with this reference.
    if (room.IsEmpty()) return CloseRoom(room);
    SendToRoom(room, PlayerLeftMsg{actor});
    if (masterChanged) {
        log_.Info(s.id, room.Name(), "master client is now actor {}", room.MasterActor());
        // Sent after PlayerLeftMsg, so clients drop the old master before they learn who follows.
        SendToRoom(room, MasterSwitchedMsg{room.MasterActor()});
    }
    NotifyLobby(room, false);
}

void RoomServer::CloseRoom(ServerRoom& room) {
    // First, while the room still exists: the update and the release of the name are both read
    // from it.
    NotifyLobby(room, true);
    // The place is given back to the address that made the room, which need not be that of the
    // last player to leave.
    if (addresses_) addresses_->RemoveRoom(room.madeFrom);
    log_.Info(0, room.Name(), "closed");
    // Taken out of the order before rooms_ destroys the room, or the searches would meet a
    // dangling pointer.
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
    // Takes one of the address's places before the name is claimed. Every later failure has to
    // give it back, which the line after ClaimRoom does for all of them.
    if (addresses_ && !addresses_->AddRoom(s.address))
        return FailOperation(s, NetOperation::CreateRoom, NetErrorCode::TooManyRoomsFromAddress,
                             "too many rooms from this address");
    // A copy, because ClaimRoom writes the generated name into it when the client chose none.
    std::string name = m.roomName;
    RoomDirectory::Claim claim = directory_.ClaimRoom(name, thread_);
    if (claim != RoomDirectory::Claim::Claimed && addresses_) addresses_->RemoveRoom(s.address);
    switch (claim) {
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
    room->madeFrom = s.address;
    // Taken before the pointer is moved. The room itself does not move, so roomOrder_ and the
    // sessions can point to it until CloseRoom.
    ServerRoom& created = *room;
    rooms_.emplace(name, std::move(room));
    roomOrder_.push_back(&created);
    counters_.rooms.store(rooms_.size(), std::memory_order_relaxed);
    log_.Info(s.id, name, "created by {}", s.userId);
    // The claim reserved little more than the name; the NotifyLobby inside EnterRoom publishes the
    // state by which others can find the room.
    EnterRoom(s, created);
}

void RoomServer::Handle(ServerSession& s, const JoinRoomMsg& m, double) {
    if (!RequireNoRoom(s, NetOperation::JoinRoom)) return;
    auto it = rooms_.find(m.roomName);
    if (it == rooms_.end()) {
        // Redirects only when the directory places the room elsewhere. Otherwise the client would
        // be sent back to the very thread that has just failed to find it.
        if (auto elsewhere = directory_.Find(m.roomName); elsewhere && !IsHere(*elsewhere))
            return Redirect(s, *elsewhere);
        return FailOperation(s, NetOperation::JoinRoom, NetErrorCode::RoomNotFound, "no room of that name");
    }
    ServerRoom& room = *it->second;
    // Tested before the seats, so a room both closed and full is reported as closed.
    if (!room.IsOpen())
        return FailOperation(s, NetOperation::JoinRoom, NetErrorCode::RoomClosed, "the room is closed");
    if (!room.HasSeatFor(s.seatId))
        return FailOperation(s, NetOperation::JoinRoom, NetErrorCode::RoomFull, "the room is full");
    EnterRoom(s, room);
}

void RoomServer::Handle(ServerSession& s, const JoinRandomRoomMsg& m, double) {
    // From inside a room the same message means another look for an older room, not an error.
    if (s.room) return MoveToOlderRoom(s, m);
    // Rooms are appended as they are made, so the first match is the oldest on this thread.
    auto match = std::find_if(roomOrder_.begin(), roomOrder_.end(), [&](ServerRoom* room) {
        return room->MatchesRandom(m.expectedProperties, m.maxPlayers, s.seatId);
    });
    // A room on this thread is preferred, even if another thread has an older one. While draining,
    // none here takes in new players through matchmaking.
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
    // A player who already has company, or whose room is closed or hidden, is never moved.
    if (own.Members().size() != 1 || !own.IsOpen() || !own.IsVisible())
        return FailOperation(s, NetOperation::JoinRandomRoom, NetErrorCode::AlreadyInRoom,
                             "already in a room");
    std::optional<RoomLocation> older;
    // While draining, older stays empty and the player is told that there is no older room.
    if (!draining_) older = directory_.FindOlderRandom(m.expectedProperties, m.maxPlayers, own.Name());
    ServerRoom* here = nullptr;
    // A room on this thread can be entered without a redirect, but the room itself is asked first,
    // as the directory holds only a summary. If it no longer matches, the move is called off and
    // the player stays.
    if (older && older->local && older->thread == thread_) {
        auto it = rooms_.find(older->name);
        here = it != rooms_.end() && it->second->MatchesRandom(m.expectedProperties, m.maxPlayers, s.userId)
                   ? it->second.get()
                   : nullptr;
        if (!here) older.reset();
    }
    if (!older)
        return FailOperation(s, NetOperation::JoinRandomRoom, NetErrorCode::NoMatchFound, "no older room");
    // Logged before leaving: the player is the only member, so LeaveRoom destroys own and its
    // name.
    log_.Info(s.id, own.Name(), "{} moves to the older room {}", s.userId, older->name);
    // Only own is closed by this, and the directory never offers a room as older than itself, so
    // here stays valid.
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
    // A nickname may be changed outside a room too; then there is no one to tell, and EnterRoom
    // passes on the new one later.
    if (s.room) SendToRoom(*s.room, NicknameChangedMsg{s.actor, s.nickname});
}

// --- properties ---

void RoomServer::Handle(ServerSession& s, const SetPlayerPropertiesMsg& m, double) {
    if (!RequireRoom(s)) return;
    if (m.actorNumber != s.actor)
        return Fail(s, NetErrorCode::NotAuthorized, "a client writes only its own player properties");
    // Merged into a copy, so a refused change leaves the player's properties as they were.
    PropertyTable merged = s.properties;
    for (const auto& [key, value] : m.changes)
        merged[key] = value;
    // The size after the merge counts, not the number of changes: writing to an existing key is
    // allowed even at the limit.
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
    // Calls are checked against the best shot only when one has been set; otherwise they are
    // relayed with whatever arguments they carry.
    if (bestShot_)
        if (auto why = CallRule::Check(m.method, m.args, *bestShot_); !why.empty())
            return Fail(s, NetErrorCode::ScoreOutOfRange, why);
    // Others leaves out the sender. AllViaServer sends the call back to the sender too, so
    // everyone in the room gets it from the server.
    int32_t except = m.target == RpcTarget::Others ? s.actor : 0;
    SendToRoom(*s.room, RpcReceivedMsg{s.actor, now, m.viewId, m.method, m.args}, except);
}

void RoomServer::Handle(ServerSession& s, const InstantiateMsg& m, double) {
    if (!RequireRoom(s)) return;
    // Each actor has its own block of ids. If kViewIdsPerActor were 1000, actor 3 could use 3001
    // to 3999: 3000 has remainder 0, and 4001 belongs to actor 4. Two clients therefore cannot
    // pick the same id at the same moment.
    if (m.viewId / NetLimits::kViewIdsPerActor != s.actor || m.viewId % NetLimits::kViewIdsPerActor == 0)
        return Fail(s, NetErrorCode::NotAuthorized, "view id outside the sender's range");
    if (s.room->FindObject(m.viewId)) return Fail(s, NetErrorCode::BadMessage, "view id in use");
    // Counted before the new object is added, so a player can reach the limit but not pass it.
    if (s.room->ObjectsOwnedBy(s.actor) >= NetLimits::kMaxObjectsPerPlayer)
        return Fail(s, NetErrorCode::OverLimit, "too many network objects");
    // The owner is taken from the session, not from the message; the checks on destroying and
    // streaming go by it.
    ObjectInfo object{s.actor, m.viewId, m.templateName, m.position, m.rotation, m.group};
    s.room->AddObject(object);
    SendToRoom(*s.room, ObjectInstantiatedMsg{object}, s.actor);
}

void RoomServer::Handle(ServerSession& s, const DestroyObjectMsg& m, double) {
    if (!RequireRoom(s)) return;
    const ObjectInfo* object = s.room->FindObject(m.viewId);
    if (!object) return Fail(s, NetErrorCode::BadMessage, "no such network object");
    // The master client may destroy other players' objects as well.
    if (object->ownerActor != s.actor && s.room->MasterActor() != s.actor)
        return Fail(s, NetErrorCode::NotAuthorized, "only the owner or the master client destroys an object");
    s.room->RemoveObject(m.viewId);
    SendToRoom(*s.room, ObjectDestroyedMsg{m.viewId}, s.actor);
}

void RoomServer::Handle(ServerSession& s, const StateUpdateMsg& m, double now) {
    if (!RequireRoom(s)) return;
    const ObjectInfo* object = s.room->FindObject(m.viewId);
    // The master client has no exception here, unlike in destroying. An update for an object that
    // is already gone gets the same refusal and also counts as a strike.
    if (!object || object->ownerActor != s.actor)
        return Fail(s, NetErrorCode::NotAuthorized, "only the owner writes an object's stream");
    // Stamped with the server's time and sent on the Stream channel, which objects' streams have
    // apart from the other messages.
    SendToRoom(*s.room, StateReceivedMsg{s.actor, now, m.viewId, m.values}, s.actor, NetChannel::Stream);
}

void RoomServer::Handle(ServerSession& s, const LoadSceneMsg& m, double) {
    if (!RequireRoom(s)) return;
    if (s.room->MasterActor() != s.actor)
        return Fail(s, NetErrorCode::NotMasterClient, "only the master client loads scenes for the room");
    if (auto why = NetValidation::CheckName(m.sceneName, "scene name"); !why.empty())
        return Fail(s, NetErrorCode::BadMessage, why);
    // Kept in the room as well as sent, so the room knows its current scene after the message has
    // gone out.
    s.room->SetScene(m.sceneName);
    SendToRoom(*s.room, SceneLoadMsg{m.sceneName}, s.actor);
}

// --- chat ---

void RoomServer::Handle(ServerSession& s, const ChatConnectMsg& m, double) {
    // A connection holds one chat id at most, and ReleaseIdentity relies on that by giving back
    // just this one.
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
    // Set only once the claim has succeeded: a filled chatUserId is what marks the chat as
    // connected and the id as one to release.
    s.chatUserId = m.userId;
    log_.Info(s.id, "", "is chat user {}", m.userId);
    SendTo(s, ChatConnectedMsg{m.userId});
}

void RoomServer::Handle(ServerSession& s, const ChatSetStatusMsg& m, double) {
    if (s.chatUserId.empty()) return Fail(s, NetErrorCode::NotAuthorized, "chat not connected");
    s.chatStatus = m.status;
}

void RoomServer::Handle(ServerSession& s, const ChatSendPrivateMsg& m, double now) {
    if (s.chatUserId.empty()) return Fail(s, NetErrorCode::NotAuthorized, "chat not connected");
    // The allowance belongs to the address, so opening more connections from it does not raise it.
    if (addresses_ && !addresses_->AllowChat(s.address, now))
        return Fail(s, NetErrorCode::RateLimited, "too many chat messages from this address");
    // The sender is the id this connection holds, whatever the message says.
    ChatPrivateMessageMsg delivery{s.chatUserId, s.chatUserId + ":" + m.target, m.message};
    // Encoded once for both ends. If ann writes to bob, the second field reads "ann:bob" in both
    // copies.
    std::vector<uint8_t> bytes = EncodeMessage(ServerMessage{delivery});
    // A connection of this process is tried first; the backend is asked only when there is none.
    auto target = directory_.FindChatUser(m.target);
    if (target)
        output_.Send(*target, bytes, NetChannel::Reliable);
    else if (!directory_.RelayPrivate(m.target, delivery))
        return Fail(s, NetErrorCode::UserOffline, "user " + m.target + " is offline");
    // The sender gets a copy too, unless it wrote to itself and has it already. After a relay
    // target is empty, which never equals an id, so the copy is sent then as well.
    if (target != s.id) output_.Send(s.id, bytes, NetChannel::Reliable);
}

// --- accounts and leaderboards ---

// Every game services request goes to the store, refusals too, so each connection hears its answers in
// the order it asked.
void RoomServer::AskAccounts(ServerSession& s, NetOperation op, const ClientMessage& message, double now) {
    if (!accounts_)
        return FailOperation(s, op, NetErrorCode::GameServicesUnavailable,
                             "accounts and leaderboards are not available on this server");
    // The request is discarded, not queued, and costs no strike; the place comes free again in
    // OnAccountAnswer.
    if (s.accountRequestsInFlight >= kMaxAccountRequestsInFlight)
        return NoteDropped(s, now, "too many game services requests waiting; some were dropped");
    AccountRequest request{s.id, s.address, message, now};
    s.askedAccounts = true;
    // Counted before Submit, so the count is right even if the answer comes during that call.
    ++s.accountRequestsInFlight;
    accounts_->Submit(std::move(request),
                      [this, id = s.id](AccountAnswer answer) { OnAccountAnswer(id, std::move(answer)); });
}

void RoomServer::OnAccountAnswer(SessionId id, AccountAnswer answer) {
    auto it = sessions_.find(id);
    if (it == sessions_.end()) return;  // gone meanwhile
    ServerSession& s = *it->second;
    // Lowered for every answer, refusals included; a missed one would use up a place for the rest
    // of the connection.
    --s.accountRequestsInFlight;
    // Filled in when the answer has signed the connection in. It opens the chat to that account,
    // and the seat id is worked out again now that the account is known.
    if (!answer.signedInAs.empty()) {
        s.accountId = answer.signedInAs;
        SetSeatId(s);
    }
    // A dropped session still has its count and account kept up to date, but is sent nothing more.
    if (!s.dropped) SendTo(s, answer.message);
}

void RoomServer::Handle(ServerSession& s, const RequestChallengeMsg& m, double now) {
    // Shares SignIn with the message below, so a client whose challenge cannot be served sees a
    // failed sign-in.
    AskAccounts(s, NetOperation::SignIn, m, now);
}

void RoomServer::Handle(ServerSession& s, const SignInMsg& m, double now) {
    AskAccounts(s, NetOperation::SignIn, m, now);
}

void RoomServer::Handle(ServerSession& s, const ReportScoreMsg& m, double now) {
    AskAccounts(s, NetOperation::ReportScore, m, now);
}

void RoomServer::Handle(ServerSession& s, const FetchLeaderboardMsg& m, double now) {
    AskAccounts(s, NetOperation::FetchLeaderboard, m, now);
}

void RoomServer::Handle(ServerSession& s, const FetchReplayMsg& m, double now) {
    // The operation is named only for the case where AskAccounts has to refuse by itself; the
    // answer of the store brings its own message.
    AskAccounts(s, NetOperation::FetchReplay, m, now);
}

}  // namespace stel

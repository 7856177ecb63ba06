#pragma once
// The server's logic for the connections of one network thread: sessions, the lobby, rooms,
// matchmaking, fan-out and chat, driven by connection events and packets, and answering through an
// IServerOutput. A room and all its members live on one thread: everything a room sees is handled in
// one order, and reliable fan-out keeps that order for every member. What spans threads and processes
// (room names, user ids, chat ids, matchmaking, the lobby list) goes through the RoomDirectory; a
// client asking for a room hosted elsewhere is redirected there.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <unordered_map>

#include "server/EventLog.h"
#include "server/IServerOutput.h"
#include "server/RoomDirectory.h"
#include "server/ServerCounters.h"
#include "server/ServerOptions.h"
#include "server/ServerRoom.h"
#include "server/ServerSession.h"
#include "services/net/NetMessages.h"

namespace stel {

class AddressLimits;
class IAccountQueue;
struct AccountAnswer;

class RoomServer {
public:
    // Alone: a directory of its own.
    RoomServer(const ServerOptions& options, IServerOutput& output);
    // One thread of several sharing the directory, as thread number `thread` of it.
    RoomServer(const ServerOptions& options, IServerOutput& output, RoomDirectory& directory, int thread);

    // now is the server clock in seconds, the time every client is synchronised to; address is where
    // the connection comes from.
    void OnConnect(SessionId id, double now, uint32_t address = 0);
    void OnDisconnect(SessionId id);
    void OnPacket(SessionId id, std::span<const uint8_t> bytes, double now);
    // Drops connections that never said hello.
    void Tick(double now);

    // A room list change made by another thread or process, for this thread's lobby members.
    void OnListingChanged(const RoomInfo& info);
    // Draining: no new rooms, and random matchmaking looks elsewhere.
    void SetDraining(bool on) { draining_ = on; }
    // Closes every connection still open, counted as drained.
    void DropAll();
    // Where accounts and leaderboards are kept; without one their requests are answered "not available".
    void SetAccounts(IAccountQueue* accounts) { accounts_ = accounts; }
    // The limits of each source address, shared with the other threads; without them there are none.
    void SetAddressLimits(AddressLimits* limits) { addresses_ = limits; }
    // The best score a shot can make: a shot's score call carrying more is refused.
    void SetBestShotScore(int32_t best) { bestShot_ = best; }

    size_t RoomCount() const { return rooms_.size(); }
    size_t SessionCount() const { return sessions_.size(); }
    ServerCounters& Counters() { return counters_; }
    const ServerCounters& Counters() const { return counters_; }

private:
    // Strikes in a row before a misbehaving connection is dropped.
    static constexpr int kMaxStrikes = 8;
    // Game services requests of one connection the store may hold at once; more are dropped.
    static constexpr int kMaxAccountRequestsInFlight = 8;
    static constexpr double kHelloTimeout = 5.0;

    template <class M>
    void SendTo(const ServerSession& s, const M& message, NetChannel channel = NetChannel::Reliable);
    template <class M>
    void SendToRoom(const ServerRoom& room, const M& message, int32_t exceptActor = 0,
                    NetChannel channel = NetChannel::Reliable);
    void Fail(ServerSession& s, NetErrorCode code, const std::string& why);
    // A message was dropped for a rate: the sender hears of it at most once a second.
    void NoteDropped(ServerSession& s, double now, const char* why);
    void Refuse(ServerSession& s, NetErrorCode code, const std::string& reason);
    void FailOperation(ServerSession& s, NetOperation op, NetErrorCode code, const std::string& why);
    void NotifyLobby(const ServerRoom& room, bool removed);
    void SendToLobby(const RoomInfo& update);
    void Redirect(ServerSession& s, const RoomLocation& where);
    void ReleaseIdentity(ServerSession& s);
    void CloseRoom(ServerRoom& room);
    bool IsHere(const RoomLocation& where) const { return where.local && where.thread == thread_; }
    void EnterRoom(ServerSession& s, ServerRoom& room);
    void LeaveRoom(ServerSession& s);
    bool RequireRoom(ServerSession& s);
    bool RequireNoRoom(ServerSession& s, NetOperation op);

    void Dispatch(ServerSession& s, const ClientMessage& message, double now);
    void Handle(ServerSession& s, const HelloMsg& m, double now);
    void Handle(ServerSession& s, const TimeRequestMsg& m, double now);
    void Handle(ServerSession& s, const JoinLobbyMsg& m, double now);
    void Handle(ServerSession& s, const LeaveLobbyMsg& m, double now);
    void Handle(ServerSession& s, const CreateRoomMsg& m, double now);
    void Handle(ServerSession& s, const JoinRoomMsg& m, double now);
    void Handle(ServerSession& s, const JoinRandomRoomMsg& m, double now);
    // A random join sent from a room of one's own, still open to matchmaking: see the cpp.
    void MoveToOlderRoom(ServerSession& s, const JoinRandomRoomMsg& m);
    void Handle(ServerSession& s, const LeaveRoomMsg& m, double now);
    void Handle(ServerSession& s, const SetNicknameMsg& m, double now);
    void Handle(ServerSession& s, const SetPlayerPropertiesMsg& m, double now);
    void Handle(ServerSession& s, const SetRoomPropertiesMsg& m, double now);
    void Handle(ServerSession& s, const SetRoomFlagsMsg& m, double now);
    void Handle(ServerSession& s, const RpcMsg& m, double now);
    void Handle(ServerSession& s, const InstantiateMsg& m, double now);
    void Handle(ServerSession& s, const DestroyObjectMsg& m, double now);
    void Handle(ServerSession& s, const StateUpdateMsg& m, double now);
    void Handle(ServerSession& s, const LoadSceneMsg& m, double now);
    void Handle(ServerSession& s, const ChatConnectMsg& m, double now);
    void Handle(ServerSession& s, const ChatSetStatusMsg& m, double now);
    void Handle(ServerSession& s, const ChatSendPrivateMsg& m, double now);
    void Handle(ServerSession& s, const SignInMsg& m, double now);
    void Handle(ServerSession& s, const ReportScoreMsg& m, double now);
    void Handle(ServerSession& s, const FetchLeaderboardMsg& m, double now);
    void Handle(ServerSession& s, const FetchReplayMsg& m, double now);
    void Handle(ServerSession& s, const RequestChallengeMsg& m, double now);
    // Hands a game services request to the store; its answer comes back through OnAccountAnswer.
    void AskAccounts(ServerSession& s, NetOperation op, const ClientMessage& message, double now);
    void OnAccountAnswer(SessionId id, AccountAnswer answer);
    // Who the session is to a reserved seat, once its identity changed.
    void SetSeatId(ServerSession& s) const { s.seatId = accounts_ ? s.accountId : s.userId; }

    ServerOptions options_;
    IServerOutput& output_;
    std::unique_ptr<RoomDirectory> ownDirectory_;
    RoomDirectory& directory_;
    int thread_ = 0;
    bool draining_ = false;
    IAccountQueue* accounts_ = nullptr;
    AddressLimits* addresses_ = nullptr;
    std::optional<int32_t> bestShot_;
    ServerCounters counters_;
    EventLog log_;
    std::unordered_map<SessionId, std::unique_ptr<ServerSession>> sessions_;
    std::map<std::string, std::unique_ptr<ServerRoom>> rooms_;
    std::vector<ServerRoom*> roomOrder_;  // creation order, oldest first, for matchmaking
    std::set<SessionId> lobby_;
};

}  // namespace stel

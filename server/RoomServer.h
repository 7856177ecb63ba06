#pragma once
// The server's logic: sessions, the lobby, rooms, matchmaking, fan-out and chat, driven by connection
// events and packets, and answering through an IServerOutput. Single-threaded: everything a room sees
// is handled in one order, and reliable fan-out keeps that order for every member.
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <unordered_map>

#include "server/ChatDirectory.h"
#include "server/IServerOutput.h"
#include "server/ServerOptions.h"
#include "server/ServerRoom.h"
#include "server/ServerSession.h"
#include "services/net/NetMessages.h"

namespace stel {

class RoomServer {
public:
    RoomServer(const ServerOptions& options, IServerOutput& output) : options_(options), output_(output) {}

    // now is the server clock in seconds, the time every client is synchronised to.
    void OnConnect(SessionId id, double now);
    void OnDisconnect(SessionId id);
    void OnPacket(SessionId id, std::span<const uint8_t> bytes, double now);
    // Drops connections that never said hello.
    void Tick(double now);

    size_t RoomCount() const { return rooms_.size(); }

private:
    // Strikes in a row before a misbehaving connection is dropped.
    static constexpr int kMaxStrikes = 8;
    static constexpr double kHelloTimeout = 5.0;

    template <class M>
    void SendTo(const ServerSession& s, const M& message, NetChannel channel = NetChannel::Reliable);
    template <class M>
    void SendToRoom(const ServerRoom& room, const M& message, int32_t exceptActor = 0,
                    NetChannel channel = NetChannel::Reliable);
    void Fail(ServerSession& s, NetErrorCode code, const std::string& why);
    void Refuse(ServerSession& s, NetErrorCode code, const std::string& reason);
    void FailOperation(ServerSession& s, NetOperation op, NetErrorCode code, const std::string& why);
    void NotifyLobby(const ServerRoom& room, bool removed);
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

    ServerOptions options_;
    IServerOutput& output_;
    std::unordered_map<SessionId, std::unique_ptr<ServerSession>> sessions_;
    std::map<std::string, std::unique_ptr<ServerRoom>> rooms_;
    std::vector<ServerRoom*> roomOrder_;  // creation order, oldest first, for matchmaking
    std::set<SessionId> lobby_;
    std::set<std::string> userIds_;
    ChatDirectory chat_;
    uint64_t nextRoomSerial_ = 1;
    uint64_t nextUserSerial_ = 1;
};

}  // namespace stel

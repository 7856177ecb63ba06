/*
 * Gives client and server one shared set of plain structs, in which the order of calls inside
 * Fields() is the order of bytes in a packet. Shared records such as PlayerInfo and ObjectInfo are
 * nested in several messages, so editing one changes each packet that holds it. EncodeMessage
 * takes the ClientMessage or ServerMessage variant, so a new struct cannot be sent until it is
 * listed in one of them. Reordering, adding or retyping a field changes the wire format, and both
 * ends must then change together.
 */
#pragma once
// Every message of the wire protocol (docs/protocol.md). Each struct lists its fields once in Fields(),
// which the writer and the reader both walk. Client messages have type codes below 64, server messages
// 64 and up; each side accepts only the other side's messages.
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "services/net/NetValue.h"

namespace stel {

// RpcMsg sends this as one byte, so the numbers are part of the wire format and must not be
// reassigned.
enum class RpcTarget : uint8_t { Others = 0, AllViaServer = 1 };

// Lets OperationFailedMsg say which kind of request went wrong. Asking for a challenge has no
// value of its own here.
enum class NetOperation : uint8_t {
    CreateRoom = 1,
    JoinRoom = 2,
    JoinRandomRoom = 3,
    SignIn = 4,
    ReportScore = 5,
    FetchLeaderboard = 6,
    FetchReplay = 7,
};

// Codes of OperationFailed, ErrorNotice and Refused.
enum class NetErrorCode : uint8_t {
    // Zero stays free: a value-initialised ServiceReply code is 0, which means there that the
    // server could not be reached. The values are written out, so the gap at 2 does not shift the
    // later ones.
    VersionMismatch = 1,
    UserIdInUse = 3,
    NotAuthorized = 4,
    BadMessage = 5,
    RateLimited = 6,
    OverLimit = 7,
    RoomExists = 8,
    RoomNotFound = 9,
    RoomFull = 10,
    RoomClosed = 11,
    NoMatchFound = 12,
    NotInRoom = 13,
    AlreadyInRoom = 14,
    TooManyRooms = 15,
    UserOffline = 16,
    NotMasterClient = 17,
    ServerClosing = 18,
    DirectoryUnavailable = 19,
    GameServicesUnavailable = 20,  // the server keeps no accounts or leaderboards
    SignInRefused = 21,
    NotSignedIn = 22,
    BadLeaderboard = 23,
    ScoreOutOfRange = 24,
    StoreFailed = 25,
    TooManyConnections = 26,  // from one address, or from one address and port on one host
    TooManyRoomsFromAddress = 27,
    ScoreNotProven = 28,  // the report's replay is refused or does not re-play to its score
    NoReplayKept = 29,    // the leaderboard row asked for keeps no replay
};

// --- shared records ---

struct RoomInfo {
    std::string name;
    uint8_t playerCount = 0;
    uint8_t maxPlayers = 0;
    bool open = true;
    bool visible = true;
    bool removed = false;
    PropertyTable properties;  // only the lobby-listed keys
    // Compares the property table and the removed flag as well as the name, so two entries for one
    // room differ as soon as any field has changed.
    bool operator==(const RoomInfo&) const = default;
    template <class IO>
    void Fields(IO& io) {
        // The comma operator evaluates left to right, which fixes the field order for writer and
        // reader alike; the same calls passed as function arguments would have no such guarantee.
        io.Name(name), io.U8(playerCount), io.U8(maxPlayers), io.Bool(open), io.Bool(visible),
            io.Bool(removed), io.Table(properties);
    }
};

// Used by JoinedRoomMsg for those already in the room and by PlayerEnteredMsg for one who comes
// later, so both give a receiver the same facts about a player.
struct PlayerInfo {
    int32_t actorNumber = 0;
    std::string userId;
    std::string nickname;
    PropertyTable properties;
    template <class IO>
    void Fields(IO& io) {
        io.I32(actorNumber), io.Name(userId), io.Name(nickname), io.Table(properties);
    }
};

// InstantiateMsg carries these fields except ownerActor, which a client does not state; the
// receivers learn it from this record.
struct ObjectInfo {
    int32_t ownerActor = 0;
    int32_t viewId = 0;
    std::string templateName;
    NetVector3 position;
    NetQuaternion rotation;
    uint8_t group = 0;
    template <class IO>
    void Fields(IO& io) {
        io.I32(ownerActor), io.I32(viewId), io.Name(templateName), io.Vec3(position), io.Quat(rotation),
            io.U8(group);
    }
};

struct LeaderboardRow {
    int32_t rank = 0;  // 1 for the best
    std::string userId;
    std::string displayName;
    std::string countryCode;
    int32_t score = 0;
    // Check this before sending FetchReplayMsg for the row: without a kept replay the request
    // fails with NoReplayKept.
    bool hasReplay = false;  // the replay of the match that made the score is kept
    template <class IO>
    void Fields(IO& io) {
        io.I32(rank), io.Name(userId), io.Name(displayName), io.Name(countryCode), io.I32(score),
            io.Bool(hasReplay);
    }
};

// Has no Fields() of its own: CreateRoomMsg writes the members one by one, so a new option does
// not travel until it is added there too.
struct RoomOptions {
    uint8_t maxPlayers = 0;  // 0: the server's bound
    bool open = true;
    bool visible = true;
    PropertyTable customProperties;
    // Sent as a name list, which NetLimits bounds at 16 entries, while customProperties may hold
    // 32; so not every key of a full table can be listed.
    std::vector<std::string> lobbyProperties;  // keys shown in the room list
};

// --- client to server ---

struct HelloMsg {
    static constexpr uint8_t kType = 1;
    // The default is 0, not kProtocolVersion (5), so the sender has to fill it in.
    uint16_t protocolVersion = 0;
    std::string appVersion, userId, nickname;
    template <class IO>
    void Fields(IO& io) {
        io.U16(protocolVersion), io.Name(appVersion), io.Name(userId), io.Name(nickname);
    }
};
struct TimeRequestMsg {
    static constexpr uint8_t kType = 2;
    double clientTime = 0;
    template <class IO>
    void Fields(IO& io) {
        io.F64(clientTime);
    }
};
// With no fields the whole packet is the single type byte 3, and the decoder refuses it if
// anything follows. The empty Fields() is still needed, since the codec walks every message
// through it.
struct JoinLobbyMsg {
    static constexpr uint8_t kType = 3;
    template <class IO>
    void Fields(IO&) {}
};
struct LeaveLobbyMsg {
    static constexpr uint8_t kType = 4;
    template <class IO>
    void Fields(IO&) {}
};
struct CreateRoomMsg {
    static constexpr uint8_t kType = 5;
    std::string roomName;
    RoomOptions options;
    std::vector<std::string> expectedUsers;
    template <class IO>
    void Fields(IO& io) {
        io.Name(roomName), io.U8(options.maxPlayers), io.Bool(options.open), io.Bool(options.visible),
            io.Table(options.customProperties), io.NameList(options.lobbyProperties),
            io.NameList(expectedUsers);
    }
};
struct JoinRoomMsg {
    static constexpr uint8_t kType = 6;
    std::string roomName;
    template <class IO>
    void Fields(IO& io) {
        io.Name(roomName);
    }
};
// Unlike JoinRoomMsg this names no room, so the client learns which one it got from
// JoinedRoomMsg::roomName.
struct JoinRandomRoomMsg {
    static constexpr uint8_t kType = 7;
    PropertyTable expectedProperties;
    uint8_t maxPlayers = 0;  // 0: any
    template <class IO>
    void Fields(IO& io) {
        io.Table(expectedProperties), io.U8(maxPlayers);
    }
};
struct LeaveRoomMsg {
    static constexpr uint8_t kType = 8;
    template <class IO>
    void Fields(IO&) {}
};
// Carries no actor number, so the receiver has to take the player from the connection it came in
// on. NicknameChangedMsg adds the number for the others.
struct SetNicknameMsg {
    static constexpr uint8_t kType = 9;
    std::string nickname;
    template <class IO>
    void Fields(IO& io) {
        io.Name(nickname);
    }
};
struct SetPlayerPropertiesMsg {
    static constexpr uint8_t kType = 10;
    int32_t actorNumber = 0;  // must be the sender's own
    // The keys to change, not the player's full table; one update may hold at most
    // kMaxTableEntries (32).
    PropertyTable changes;
    template <class IO>
    void Fields(IO& io) {
        io.I32(actorNumber), io.Table(changes);
    }
};
struct SetRoomPropertiesMsg {
    static constexpr uint8_t kType = 11;
    PropertyTable changes;
    template <class IO>
    void Fields(IO& io) {
        io.Table(changes);
    }
};
// Both flags travel each time, so a sender changing one must fill in the current value of the
// other. To hide a room that is already closed, send open false and visible false; leaving open at
// its default would ask for it to be reopened.
struct SetRoomFlagsMsg {
    static constexpr uint8_t kType = 12;
    bool open = true, visible = true;
    template <class IO>
    void Fields(IO& io) {
        io.Bool(open), io.Bool(visible);
    }
};
// Holds no sender and no time: those reach the receivers in RpcReceivedMsg, stamped by the server.
struct RpcMsg {
    static constexpr uint8_t kType = 13;
    int32_t viewId = 0;
    std::string method;
    RpcTarget target = RpcTarget::Others;
    NetArgs args;
    template <class IO>
    void Fields(IO& io) {
        // The cast gives the reader a reference it can store the byte through, where a converted
        // copy would be lost. It relies on the enum's underlying type being uint8_t, as do the
        // casts for NetOperation and NetErrorCode.
        io.I32(viewId), io.Name(method), io.U8(reinterpret_cast<uint8_t&>(target)), io.Args(args);
    }
};
struct InstantiateMsg {
    static constexpr uint8_t kType = 14;
    // Chosen by the sender before the request goes out; no reply hands out an id.
    int32_t viewId = 0;
    std::string templateName;
    NetVector3 position;
    NetQuaternion rotation;
    uint8_t group = 0;
    template <class IO>
    void Fields(IO& io) {
        io.I32(viewId), io.Name(templateName), io.Vec3(position), io.Quat(rotation), io.U8(group);
    }
};
struct DestroyObjectMsg {
    static constexpr uint8_t kType = 15;
    int32_t viewId = 0;
    template <class IO>
    void Fields(IO& io) {
        io.I32(viewId);
    }
};
// State goes over the unreliable stream channel, where a lost packet is not sent again. The values
// should therefore stand on their own and not build on an earlier update. At most kMaxArgs (16)
// fit.
struct StateUpdateMsg {
    static constexpr uint8_t kType = 16;
    int32_t viewId = 0;
    NetArgs values;
    template <class IO>
    void Fields(IO& io) {
        io.I32(viewId), io.Args(values);
    }
};
struct LoadSceneMsg {
    static constexpr uint8_t kType = 17;
    std::string sceneName;
    template <class IO>
    void Fields(IO& io) {
        io.Name(sceneName);
    }
};
// The chat counterpart of HelloMsg: it adds an appId and has neither a nickname nor a protocol
// version.
struct ChatConnectMsg {
    static constexpr uint8_t kType = 18;
    std::string appId, appVersion, userId;
    template <class IO>
    void Fields(IO& io) {
        io.Name(appId), io.Name(appVersion), io.Name(userId);
    }
};
struct ChatSetStatusMsg {
    static constexpr uint8_t kType = 19;
    int32_t status = 0;
    template <class IO>
    void Fields(IO& io) {
        io.I32(status);
    }
};
struct ChatSendPrivateMsg {
    static constexpr uint8_t kType = 20;
    std::string target, message;
    template <class IO>
    void Fields(IO& io) {
        // The target is a name, bounded at 64, while the message is text, bounded at 512.
        io.Name(target), io.Text(message);
    }
};

// Signs this connection in to an account with the answer to the challenge it was last given
// (SignInProof); with an empty user id and proof a new account is made.
struct SignInMsg {
    static constexpr uint8_t kType = 21;
    // Sign-in runs in order: RequestChallengeMsg, the server's ChallengeMsg, then this with the
    // proof made from its nonce. GameServicesClient keeps the message in Pending::signIn until the
    // nonce arrives. The proof is sent as a name, so it must fit in kMaxNameLength (64).
    std::string userId, proof, displayName, countryCode;
    template <class IO>
    void Fields(IO& io) {
        io.Name(userId), io.Name(proof), io.Name(displayName), io.Name(countryCode);
    }
};
// For the account this connection signed in to, never one the message names.
// A score with the replay of the match that made it (the replay file's bytes), which the server plays again.
struct ReportScoreMsg {
    static constexpr uint8_t kType = 22;
    std::string board;
    int32_t score = 0;
    // At most kMaxReplayBytes (3800), which leaves 296 of the 4096 bytes of a client message for
    // the type byte, the board name, the score and the length prefixes. Raising that limit means
    // checking this sum again.
    std::vector<uint8_t> replay;
    template <class IO>
    void Fields(IO& io) {
        io.Name(board), io.I32(score), io.Bytes(replay);
    }
};
struct FetchLeaderboardMsg {
    static constexpr uint8_t kType = 23;
    std::string board;
    // The bound meant here is kMaxLeaderboardRows, 100.
    uint8_t limit = 0;  // 0: the server's bound
    template <class IO>
    void Fields(IO& io) {
        io.Name(board), io.U8(limit);
    }
};
// The replay a leaderboard row kept, of the match that made its score.
struct FetchReplayMsg {
    // Codes must be unique but need not follow the order of declaration: 25 stands before 24 here,
    // and the variant lists the two the other way round.
    static constexpr uint8_t kType = 25;
    std::string board;
    // Board and user id together pick the row. A rank would not do, as it can shift between
    // fetching the board and asking for the replay.
    std::string userId;
    template <class IO>
    void Fields(IO& io) {
        io.Name(board), io.Name(userId);
    }
};
// Asks for a fresh challenge to sign in with; each one answers a single SignIn.
struct RequestChallengeMsg {
    // Carries no user id: the challenge belongs to the connection, and the account is first named
    // in SignInMsg.
    static constexpr uint8_t kType = 24;
    template <class IO>
    void Fields(IO&) {}
};

// --- server to client ---

struct WelcomeMsg {
    static constexpr uint8_t kType = 64;
    // Gives the client a first reading of the server clock before any TimeReplyMsg.
    // GameServicesClient also waits for this message, holding earlier requests in unsent_.
    double serverTime = 0;
    template <class IO>
    void Fields(IO& io) {
        io.F64(serverTime);
    }
};
struct RefusedMsg {
    static constexpr uint8_t kType = 65;
    // A refusal's code can also arrive with the disconnect itself, where EnetClientConnection
    // reports it as Event::code.
    NetErrorCode code = NetErrorCode::BadMessage;
    std::string reason;
    template <class IO>
    void Fields(IO& io) {
        io.U8(reinterpret_cast<uint8_t&>(code)), io.Text(reason);
    }
};
// With the request's clientTime sent back, the client needs no record of what it asked. If it
// asked at 10.00 and hears at 10.08, the round trip is 0.08, and the server clock now reads about
// serverTime plus 0.04.
struct TimeReplyMsg {
    static constexpr uint8_t kType = 66;
    double clientTime = 0, serverTime = 0;
    template <class IO>
    void Fields(IO& io) {
        io.F64(clientTime), io.F64(serverTime);
    }
};
struct JoinedLobbyMsg {
    static constexpr uint8_t kType = 67;
    template <class IO>
    void Fields(IO&) {}
};
struct LeftLobbyMsg {
    static constexpr uint8_t kType = 68;
    template <class IO>
    void Fields(IO&) {}
};
struct RoomListMsg {
    static constexpr uint8_t kType = 69;
    std::vector<RoomInfo> rooms;
    template <class IO>
    void Fields(IO& io) {
        io.List(rooms);
    }
};
// Has no request id. GameServicesClient pairs answers with its pending_ queue by order, so a
// request must get its answer or its failure in turn. The defaults below are placeholders for the
// sender to overwrite.
struct OperationFailedMsg {
    static constexpr uint8_t kType = 70;
    NetOperation operation = NetOperation::JoinRoom;
    NetErrorCode code = NetErrorCode::BadMessage;
    std::string message;
    template <class IO>
    void Fields(IO& io) {
        io.U8(reinterpret_cast<uint8_t&>(operation)), io.U8(reinterpret_cast<uint8_t&>(code)),
            io.Text(message);
    }
};
// A full snapshot of the room as the client enters. Later messages carry just the differences,
// such as players entering, properties changing or the master switching, and make sense only when
// applied on top of it.
struct JoinedRoomMsg {
    static constexpr uint8_t kType = 71;
    std::string roomName;
    uint8_t maxPlayers = 0;
    bool open = true, visible = true;
    PropertyTable properties;
    std::vector<std::string> lobbyProperties;
    int32_t localActor = 0, masterActor = 0;
    // Tells a player who joins late which scene the room is in, since the SceneLoadMsg for it went
    // out earlier.
    std::string sceneName;
    std::vector<PlayerInfo> players;
    std::vector<ObjectInfo> objects;
    template <class IO>
    void Fields(IO& io) {
        io.Name(roomName), io.U8(maxPlayers), io.Bool(open), io.Bool(visible), io.Table(properties),
            io.NameList(lobbyProperties), io.I32(localActor), io.I32(masterActor), io.Name(sceneName),
            io.List(players), io.List(objects);
    }
};
// Concerns the receiver's own departure; PlayerLeftMsg is the one about somebody else.
struct LeftRoomMsg {
    static constexpr uint8_t kType = 72;
    template <class IO>
    void Fields(IO&) {}
};
struct PlayerEnteredMsg {
    static constexpr uint8_t kType = 73;
    PlayerInfo player;
    template <class IO>
    void Fields(IO& io) {
        // Walks the record in place, so PlayerInfo's fields follow the type byte directly, with no
        // count or wrapper. ObjectInstantiatedMsg does the same with its object.
        player.Fields(io);
    }
};
// Gives just the number, so a receiver must look the player up in its own records before dropping
// it: OnPlayerLeftRoom hands out a whole NetPlayer.
struct PlayerLeftMsg {
    static constexpr uint8_t kType = 74;
    int32_t actorNumber = 0;
    template <class IO>
    void Fields(IO& io) {
        io.I32(actorNumber);
    }
};
struct MasterSwitchedMsg {
    static constexpr uint8_t kType = 75;
    int32_t masterActor = 0;
    template <class IO>
    void Fields(IO& io) {
        io.I32(masterActor);
    }
};
struct PlayerPropertiesChangedMsg {
    static constexpr uint8_t kType = 76;
    int32_t actorNumber = 0;
    PropertyTable changes;
    template <class IO>
    void Fields(IO& io) {
        io.I32(actorNumber), io.Table(changes);
    }
};
struct RoomPropertiesChangedMsg {
    static constexpr uint8_t kType = 77;
    PropertyTable changes;
    template <class IO>
    void Fields(IO& io) {
        io.Table(changes);
    }
};
// Holds the resulting state of both flags, not which one changed; a receiver that cares must
// compare with what it had.
struct RoomFlagsChangedMsg {
    static constexpr uint8_t kType = 78;
    bool open = true, visible = true;
    template <class IO>
    void Fields(IO& io) {
        io.Bool(open), io.Bool(visible);
    }
};
struct NicknameChangedMsg {
    static constexpr uint8_t kType = 79;
    int32_t actorNumber = 0;
    std::string nickname;
    template <class IO>
    void Fields(IO& io) {
        io.I32(actorNumber), io.Name(nickname);
    }
};
// Sender, time and view id are what NetMessageInfo passes on to the handler. The RpcTarget is left
// out, having done its work on the server.
struct RpcReceivedMsg {
    static constexpr uint8_t kType = 80;
    int32_t senderActor = 0;
    double serverTime = 0;
    int32_t viewId = 0;
    std::string method;
    NetArgs args;
    template <class IO>
    void Fields(IO& io) {
        io.I32(senderActor), io.F64(serverTime), io.I32(viewId), io.Name(method), io.Args(args);
    }
};
struct ObjectInstantiatedMsg {
    static constexpr uint8_t kType = 81;
    ObjectInfo object;
    template <class IO>
    void Fields(IO& io) {
        object.Fields(io);
    }
};
struct ObjectDestroyedMsg {
    static constexpr uint8_t kType = 82;
    int32_t viewId = 0;
    template <class IO>
    void Fields(IO& io) {
        io.I32(viewId);
    }
};
struct StateReceivedMsg {
    static constexpr uint8_t kType = 83;
    int32_t senderActor = 0;
    // The server clock lets a receiver judge how old the values are without relying on the
    // sender's clock.
    double serverTime = 0;
    int32_t viewId = 0;
    NetArgs values;
    template <class IO>
    void Fields(IO& io) {
        io.I32(senderActor), io.F64(serverTime), io.I32(viewId), io.Args(values);
    }
};
struct SceneLoadMsg {
    static constexpr uint8_t kType = 84;
    std::string sceneName;
    template <class IO>
    void Fields(IO& io) {
        io.Name(sceneName);
    }
};
// Names no operation, unlike OperationFailedMsg, so it cannot be tied to a particular request.
struct ErrorNoticeMsg {
    static constexpr uint8_t kType = 85;
    NetErrorCode code = NetErrorCode::BadMessage;
    std::string message;
    template <class IO>
    void Fields(IO& io) {
        io.U8(reinterpret_cast<uint8_t&>(code)), io.Text(message);
    }
};
struct ChatConnectedMsg {
    static constexpr uint8_t kType = 86;
    std::string userId;
    template <class IO>
    void Fields(IO& io) {
        io.Name(userId);
    }
};
struct ChatPrivateMessageMsg {
    static constexpr uint8_t kType = 87;
    std::string sender, channel, message;
    template <class IO>
    void Fields(IO& io) {
        // The channel is written as text, so it may be longer than the 64 allowed for a name such
        // as the sender.
        io.Name(sender), io.Text(channel), io.Text(message);
    }
};

// The room asked for is served at another address: the client reconnects there and joins it by name.
struct RedirectMsg {
    static constexpr uint8_t kType = 88;
    std::string host;  // empty: the host this connection already reaches
    // Needed even when host is empty: a client connected to some host that receives an empty host
    // and port 7001 reconnects to that same host on 7001.
    uint16_t port = 0;
    std::string roomName;
    template <class IO>
    void Fields(IO& io) {
        io.Name(host), io.U16(port), io.Name(roomName);
    }
};

struct SignedInMsg {
    static constexpr uint8_t kType = 89;
    std::string userId;
    // Empty when an existing account signs in, so a client must not overwrite its stored secret
    // with it.
    std::string secret;  // only for a new account: the one time the server tells it
    std::string displayName;
    template <class IO>
    void Fields(IO& io) {
        io.Name(userId), io.Name(secret), io.Name(displayName);
    }
};
struct ScoreReportedMsg {
    static constexpr uint8_t kType = 90;
    std::string board;
    int32_t score = 0;
    // False is not a failure. With a best of 900, a report of 1200 gives true, while a second 900
    // gives false because the old best was not lower.
    bool improved = false;  // the account's best on the board until now was lower
    template <class IO>
    void Fields(IO& io) {
        io.Name(board), io.I32(score), io.Bool(improved);
    }
};
struct LeaderboardMsg {
    static constexpr uint8_t kType = 91;
    std::string board;
    std::vector<LeaderboardRow> rows;  // best first
    template <class IO>
    void Fields(IO& io) {
        io.Name(board), io.List(rows);
    }
};
struct ChallengeMsg {
    static constexpr uint8_t kType = 92;
    // Being spent by one SignIn, it cannot serve a retry: another attempt has to begin with a new
    // RequestChallengeMsg.
    std::string nonce;  // random, made for this connection and spent by its next SignIn
    template <class IO>
    void Fields(IO& io) {
        io.Name(nonce);
    }
};

// Repeats the board and user id of the FetchReplayMsg it answers, so the bytes can be tied to
// their row.
struct ReplayMsg {
    static constexpr uint8_t kType = 93;
    std::string board;
    std::string userId;
    std::vector<uint8_t> replay;
    template <class IO>
    void Fields(IO& io) {
        io.Name(board), io.Name(userId), io.Bytes(replay);
    }
};

using ClientMessage =
    std::variant<HelloMsg, TimeRequestMsg, JoinLobbyMsg, LeaveLobbyMsg, CreateRoomMsg, JoinRoomMsg,
                 JoinRandomRoomMsg, LeaveRoomMsg, SetNicknameMsg, SetPlayerPropertiesMsg,
                 SetRoomPropertiesMsg, SetRoomFlagsMsg, RpcMsg, InstantiateMsg, DestroyObjectMsg,
                 StateUpdateMsg, LoadSceneMsg, ChatConnectMsg, ChatSetStatusMsg, ChatSendPrivateMsg,
                 SignInMsg, ReportScoreMsg, FetchLeaderboardMsg, RequestChallengeMsg, FetchReplayMsg>;

using ServerMessage =
    std::variant<WelcomeMsg, RefusedMsg, TimeReplyMsg, JoinedLobbyMsg, LeftLobbyMsg, RoomListMsg,
                 OperationFailedMsg, JoinedRoomMsg, LeftRoomMsg, PlayerEnteredMsg, PlayerLeftMsg,
                 MasterSwitchedMsg, PlayerPropertiesChangedMsg, RoomPropertiesChangedMsg, RoomFlagsChangedMsg,
                 NicknameChangedMsg, RpcReceivedMsg, ObjectInstantiatedMsg, ObjectDestroyedMsg,
                 StateReceivedMsg, SceneLoadMsg, ErrorNoticeMsg, ChatConnectedMsg, ChatPrivateMessageMsg,
                 RedirectMsg, SignedInMsg, ScoreReportedMsg, LeaderboardMsg, ChallengeMsg, ReplayMsg>;

}  // namespace stel

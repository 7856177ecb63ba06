#pragma once
// The game's one connection to the room service, online through stelmark-server or offline through a
// local room. Plain C++: Service() pumps it, once per frame, on the main thread; every callback and
// every object event is delivered from inside Service() or, offline, at once from the request itself.
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "services/net/CallbackDispatcher.h"
#include "services/net/DisconnectCause.h"
#include "services/net/EnetClientConnection.h"
#include "services/net/INetworkCallbacks.h"
#include "services/net/INetworkObjectHandler.h"
#include "services/net/NetMessages.h"
#include "services/net/NetRoom.h"
#include "services/net/NetworkSettings.h"
#include "services/net/OfflineRoomHost.h"
#include "services/net/ServerTimeEstimator.h"

namespace stel {

enum class ClientState {
    Disconnected,
    Connecting,  // transport handshake, then the version handshake
    ConnectedToMaster,
    Joining,
    InRoom,
    Leaving,
    Disconnecting,
};

class NetworkClient {
public:
    NetworkClient();
    // The process-wide client the game uses.
    static NetworkClient& Instance();

    // --- connection ---
    void SetSettings(const NetworkSettings& settings) { settings_ = settings; }
    const NetworkSettings& Settings() const { return settings_; }
    bool ConnectUsingSettings();
    void Disconnect();
    ClientState State() const { return state_; }
    bool IsConnected() const;
    bool IsConnectedAndReady() const;
    bool InLobby() const { return inLobby_; }
    bool InRoom() const { return state_ == ClientState::InRoom; }
    bool IsMasterClient() const;
    bool OfflineMode() const { return offline_; }
    // Turning it on while connected online is refused; turning it off drops the local room silently.
    void SetOfflineMode(bool on);
    bool AutomaticallySyncScene() const { return syncScene_; }
    void SetAutomaticallySyncScene(bool on) { syncScene_ = on; }
    const std::string& LastDisconnectReason() const { return disconnectReason_; }
    const std::string& LastServerError() const { return serverError_; }

    // --- identity ---
    const std::string& NickName() const { return local_.nickName; }
    void SetNickName(const std::string& nickname);
    const std::string& UserId() const { return local_.userId; }
    void SetUserId(const std::string& userId) { local_.userId = userId; }
    const NetPlayer* LocalPlayer() const;
    const NetPlayer* MasterClient() const;
    std::vector<const NetPlayer*> PlayerList() const;  // by actor number
    const NetRoom* CurrentRoom() const { return room_ ? &*room_ : nullptr; }

    // --- lobby and rooms; each returns false when the request cannot be sent ---
    bool JoinLobby();
    bool LeaveLobby();
    bool CreateRoom(const std::string& roomName, const RoomOptions& options,
                    const std::vector<std::string>& expectedUsers = {});
    bool JoinRoom(const std::string& roomName);
    bool JoinRandomRoom(const PropertyTable& expectedProperties = {}, uint8_t maxPlayers = 0);
    // From a room of one's own still open to matchmaking: asks for a matching room made before it. When
    // there is one the client moves there and OnJoinedRoom comes again, with no OnLeftRoom for the room
    // it left; otherwise OnJoinRandomFailed comes and it stays where it is.
    bool LookForOlderRoom(const PropertyTable& expectedProperties, uint8_t maxPlayers);
    bool LeaveRoom();

    // --- properties ---
    bool SetLocalPlayerProperties(const PropertyTable& changes);
    bool SetPlayerProperties(int32_t actorNumber, const PropertyTable& changes);
    bool SetRoomProperties(const PropertyTable& changes);
    bool SetRoomOpen(bool open);
    bool SetRoomVisible(bool visible);
    bool SetScore(int score) { return SetLocalPlayerProperties({{NetPlayer::kScoreKey, int32_t{score}}}); }

    // Server time in seconds, the same on every client of the server; offline the local clock.
    double Time() const;
    // Offline time source; the engine layer points it at the engine clock so tests drive it. Empty:
    // the steady clock.
    void SetOfflineClock(std::function<double()> clock) { offlineClock_ = std::move(clock); }
    // Drops the connection and the room without callbacks and forgets the player: a fresh client, for
    // a test's start.
    void Reset();

    // --- objects, remote calls, streams, scenes ---
    std::optional<ObjectInfo> Instantiate(const std::string& templateName, const NetVector3& position,
                                          const NetQuaternion& rotation, uint8_t group);
    bool DestroyObject(int32_t viewId);
    bool SendRpc(int32_t viewId, const std::string& method, RpcTarget target, const NetArgs& args);
    bool SendState(int32_t viewId, const NetArgs& values);
    // Loads a scene here and, for the master client with scene sync on, on every other client.
    void LoadLevel(const std::string& sceneName);

    // --- delivery ---
    void AddCallbackTarget(INetworkCallbacks* target) { dispatcher_.AddTarget(target); }
    void RemoveCallbackTarget(INetworkCallbacks* target) { dispatcher_.RemoveTarget(target); }
    void SetObjectHandler(INetworkObjectHandler* handler) { objectHandler_ = handler; }
    void Service();

private:
    bool CanOperate() const;
    bool Transmit(const ClientMessage& message, NetChannel channel = NetChannel::Reliable);
    double LocalSeconds() const;
    void HandlePacket(const std::vector<uint8_t>& bytes);
    void HandleTransportDisconnect();
    // The server closed the connection as it came, with too many from this address.
    void RefusedAtConnect();
    void SendTimeRequestIfDue();
    void FinishDisconnect(DisconnectCause cause);
    void Handle(const ServerMessage& message);
    void Handle(const WelcomeMsg& m);
    void Handle(const RefusedMsg& m);
    void Handle(const TimeReplyMsg& m);
    void Handle(const JoinedLobbyMsg& m);
    void Handle(const LeftLobbyMsg& m);
    void Handle(const RoomListMsg& m);
    void Handle(const OperationFailedMsg& m);
    void Handle(const JoinedRoomMsg& m);
    void Handle(const LeftRoomMsg& m);
    void Handle(const PlayerEnteredMsg& m);
    void Handle(const PlayerLeftMsg& m);
    void Handle(const MasterSwitchedMsg& m);
    void Handle(const PlayerPropertiesChangedMsg& m);
    void Handle(const RoomPropertiesChangedMsg& m);
    void Handle(const RoomFlagsChangedMsg& m);
    void Handle(const NicknameChangedMsg& m);
    void Handle(const RpcReceivedMsg& m);
    void Handle(const ObjectInstantiatedMsg& m);
    void Handle(const ObjectDestroyedMsg& m);
    void Handle(const StateReceivedMsg& m);
    void Handle(const SceneLoadMsg& m);
    void Handle(const ErrorNoticeMsg& m);
    void Handle(const ChatConnectedMsg&) {}
    void Handle(const ChatPrivateMessageMsg&) {}
    // Accounts and leaderboards have a connection of their own (GameServicesClient).
    void Handle(const SignedInMsg&) {}
    void Handle(const ScoreReportedMsg&) {}
    void Handle(const LeaderboardMsg&) {}
    void Handle(const RedirectMsg& m);
    void EnterRoom(const JoinedRoomMsg& m);

    NetworkSettings settings_ = NetworkSettings::FromEnvironment();
    ClientState state_ = ClientState::Disconnected;
    bool offline_ = false;
    bool inLobby_ = false;
    bool syncScene_ = false;
    bool disconnectRequested_ = false;
    bool welcomed_ = false;
    std::optional<NetOperation> pendingOperation_;
    std::string currentHost_;                  // the server this client talks to now
    std::optional<std::string> redirectRoom_;  // the room to join once the next server welcomes us
    DisconnectCause refusalCause_ = DisconnectCause::None;
    std::string disconnectReason_;
    std::string serverError_;

    NetPlayer local_;  // the local player outside a room; its properties carry into the next room
    std::optional<NetRoom> room_;
    // The room's flags as last asked for, until the server's echo of that request arrives: closing and
    // then hiding a room must not reopen it with the open flag heard before the close came back.
    struct RoomFlags {
        bool open, visible;
        bool operator==(const RoomFlags&) const = default;
    };
    std::optional<RoomFlags> askedFlags_;
    bool AskRoomFlags(RoomFlags flags);
    int32_t nextViewSerial_ = 0;

    std::unique_ptr<EnetClientConnection> connection_;
    OfflineRoomHost offlineHost_;
    CallbackDispatcher dispatcher_;
    INetworkObjectHandler* objectHandler_ = nullptr;

    std::chrono::steady_clock::time_point epoch_ = std::chrono::steady_clock::now();
    std::function<double()> offlineClock_;
    ServerTimeEstimator serverClock_;
    double nextTimeRequest_ = 0;
    int timeRequestsSent_ = 0;
};

}  // namespace stel

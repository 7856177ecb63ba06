// Offline mode is what every match runs on: a local room, the local client its master, everything
// delivered at once and in order.
#include <gtest/gtest.h>

#include "services/net/NetworkClient.h"
#include "tests/services/net/RecordingCallbacks.h"

namespace stel {
namespace {

// Notes the object events the client passes on, one line each in a shared log, so a test can
// compare what arrived and in which order.
class RecordingObjects : public INetworkObjectHandler {
public:
    std::vector<std::string> log;
    void OnRemoteInstantiate(const ObjectInfo& o) override { log.push_back("instantiate " + o.templateName); }
    void OnRemoteDestroy(int32_t viewId) override { log.push_back("destroy " + std::to_string(viewId)); }
    // Logs the number of arguments rather than their values: a shot with three arguments sent by
    // actor 1 reads "rpc RPCTakeShot from 1 args 3".
    void OnRpc(const std::string& method, const NetArgs& args, const NetMessageInfo& info) override {
        log.push_back("rpc " + method + " from " + std::to_string(info.senderActor) + " args " +
                      std::to_string(args.size()));
    }
    void OnState(const NetArgs&, const NetMessageInfo&) override { log.push_back("state"); }
    void OnSceneLoadRequested(const std::string& scene) override { log.push_back("load " + scene); }
};

class OfflineModeTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Both recorders are attached before any mode is chosen, so the "connected" that switching
        // to offline mode raises is already caught.
        client.AddCallbackTarget(&callbacks);
        client.SetObjectHandler(&objects);
        client.SetNickName("Ana");
    }
    // Leaves the client in a room with an empty callback log, so the test that follows sees only
    // what it causes itself. The clearing comes last because connecting and joining both write
    // lines.
    void EnterOfflineRoom() {
        client.SetOfflineMode(true);
        ASSERT_TRUE(client.JoinRandomRoom({{"gameType", int32_t{1}}}, 2));
        callbacks.log.clear();
    }

    NetworkClient client;
    RecordingCallbacks callbacks;
    RecordingObjects objects;
};

TEST_F(OfflineModeTest, ConnectsAndJoinsARandomRoomAtOnceAsMaster) {
    client.SetOfflineMode(true);
    // No frame or update runs between the call and this check, so the callback has to arrive
    // before SetOfflineMode returns.
    EXPECT_EQ(callbacks.log, (std::vector<std::string>{"connected"}));
    EXPECT_TRUE(client.IsConnected());
    EXPECT_TRUE(client.IsMasterClient());

    ASSERT_TRUE(client.JoinRandomRoom({{"gameType", int32_t{1}}}, 2));
    EXPECT_EQ(callbacks.log, (std::vector<std::string>{"connected", "joined"}));
    ASSERT_TRUE(client.InRoom());
    ASSERT_EQ(client.PlayerList().size(), 1u);
    const NetPlayer* me = client.LocalPlayer();
    EXPECT_TRUE(me->isLocal);
    EXPECT_TRUE(me->isMasterClient);
    EXPECT_EQ(me->nickName, "Ana");
    // Compares addresses: the master has to be the very player object that LocalPlayer returns,
    // not an equal copy.
    EXPECT_EQ(client.MasterClient(), me);
}

TEST_F(OfflineModeTest, JoinRandomFromInsideTheConnectedCallbackJoinsRightAfterIt) {
    struct Lobby : RecordingCallbacks {
        NetworkClient* client = nullptr;
        void OnConnectedToMaster() override {
            // Records first and joins second. The other way round, a join delivered at once could
            // write "joined" ahead of "connected".
            RecordingCallbacks::OnConnectedToMaster();
            client->JoinRandomRoom();
        }
    } lobby;
    lobby.client = &client;
    client.AddCallbackTarget(&lobby);
    client.SetOfflineMode(true);
    EXPECT_EQ(lobby.log, (std::vector<std::string>{"connected", "joined"}));
    // The target that did not ask for the join must see the same sequence as the one that did.
    EXPECT_EQ(callbacks.log, (std::vector<std::string>{"connected", "joined"}));
    // The lobby dies with this test body while the client lives on in the fixture, so it has to be
    // taken off the client's list first.
    client.RemoveCallbackTarget(&lobby);
}

TEST_F(OfflineModeTest, PropertyChangesReachTheSendersOwnCallback) {
    EnterOfflineRoom();
    // The keys are given out of alphabetical order on purpose; the expected line shows the table
    // being walked with PlayerCountry first.
    ASSERT_TRUE(
        client.SetLocalPlayerProperties({{"PlayerLoadedLevel", true}, {"PlayerCountry", std::string("PK")}}));
    ASSERT_TRUE(client.SetRoomProperties({{"StartTime", 12.5f}}));
    EXPECT_EQ(callbacks.log,
              (std::vector<std::string>{"player props 1 PlayerCountry=PK PlayerLoadedLevel=true",
                                        "room props StartTime=12.500000"}));
    EXPECT_EQ(TryGet<std::string>(client.LocalPlayer()->customProperties, "PlayerCountry"), "PK");
    EXPECT_EQ(TryGet<float>(client.CurrentRoom()->customProperties, "StartTime"), 12.5f);
}

TEST_F(OfflineModeTest, ATurnHandOverIsAppliedAndParkedAtOnceInOneOrderForEveryTarget) {
    EnterOfflineRoom();
    // Like the match controller: apply a hand-over, then park the turn.
    std::vector<int> applied;
    // Writes room properties from inside the callback for a room property change. The parking
    // write has PlayerTurn false, so the handler passes over its own change and does not go round
    // again.
    callbacks.onRoomProperties = [&](const PropertyTable& changed) {
        auto turn = TryGet<bool>(changed, "PlayerTurn");
        auto id = TryGet<int32_t>(changed, "TURN_ID");
        // Tests that an id is present, not that it is nonzero, because 0 is a real turn id here.
        if (turn.value_or(false) && id) {
            applied.push_back(*id);
            client.SetRoomProperties({{"PlayerTurn", false}, {"TURN_ID", int32_t{5}}});
        }
    };
    // Has no handler of its own. Its log shows whether the parking write, made while the hand-over
    // is still being delivered, could overtake the hand-over for another target.
    RecordingCallbacks other;
    client.AddCallbackTarget(&other);

    ASSERT_TRUE(client.SetRoomProperties({{"PlayerTurn", true}, {"TURN_ID", int32_t{0}}}));

    EXPECT_EQ(applied, (std::vector<int>{0}));
    const std::vector<std::string> expected{"room props PlayerTurn=true TURN_ID=0",
                                            "room props PlayerTurn=false TURN_ID=5"};
    EXPECT_EQ(callbacks.log, expected);
    EXPECT_EQ(other.log, expected);
    // The room keeps the later write: turn id 5 and PlayerTurn false, not the 0 and true that
    // started the exchange.
    EXPECT_EQ(TryGet<int32_t>(client.CurrentRoom()->customProperties, "TURN_ID"), 5);
    EXPECT_EQ(TryGet<bool>(client.CurrentRoom()->customProperties, "PlayerTurn"), false);

    // The same id again is still a change after parking.
    ASSERT_TRUE(client.SetRoomProperties({{"PlayerTurn", true}, {"TURN_ID", int32_t{0}}}));
    EXPECT_EQ(applied, (std::vector<int>{0, 0}));
    client.RemoveCallbackTarget(&other);
}

TEST_F(OfflineModeTest, RemoteCallsToAllArriveAtOnceAndCallsToOthersGoNowhere) {
    EnterOfflineRoom();
    auto shooter = client.Instantiate("Shooter", {}, {}, 0);
    ASSERT_TRUE(shooter);
    EXPECT_EQ(shooter->ownerActor, 1);
    EXPECT_TRUE(client.SendRpc(shooter->viewId, "RPCTakeShot", RpcTarget::AllViaServer,
                               {NetVector3{1, 2, 3}, NetQuaternion{}, NetVector3{0, 0, 1}}));
    // True means that the request was accepted, not that someone received it: the room holds only
    // the local player, so nothing reaches the log.
    EXPECT_TRUE(client.SendRpc(shooter->viewId, "RPCInitData", RpcTarget::Others, {int32_t{0}}));
    // The log also has no "instantiate" line, so an object the client makes itself is not reported
    // to it as a remote one.
    EXPECT_EQ(objects.log, (std::vector<std::string>{"rpc RPCTakeShot from 1 args 3"}));
}

TEST_F(OfflineModeTest, PlayerPropertiesSetBeforeJoiningCarryIntoTheRoom) {
    client.SetOfflineMode(true);
    ASSERT_TRUE(client.SetScore(0));
    ASSERT_TRUE(client.JoinRandomRoom());
    // A missing key gives an empty optional, which does not equal 0, so this tells a carried score
    // of zero from no score.
    EXPECT_EQ(TryGet<int32_t>(client.LocalPlayer()->customProperties, NetPlayer::kScoreKey), 0);
}

TEST_F(OfflineModeTest, WritingAnotherPlayersPropertiesChangesNothing) {
    EnterOfflineRoom();
    // The room has only actor 1. The write to actor 2 is still accepted as a request, and its
    // refusal shows in LastServerError instead of the return value.
    EXPECT_TRUE(client.SetPlayerProperties(2, {{"IsPlayerReady", true}}));
    EXPECT_TRUE(callbacks.log.empty());
    EXPECT_FALSE(client.LastServerError().empty());
}

TEST_F(OfflineModeTest, LeavingAndDisconnectingReportInOrder) {
    EnterOfflineRoom();
    ASSERT_TRUE(client.LeaveRoom());
    // Leaving a room puts the client back in the connected state, so "connected" is reported a
    // second time.
    EXPECT_EQ(callbacks.log, (std::vector<std::string>{"left", "connected"}));
    EXPECT_FALSE(client.InRoom());
    // Nobody created this room, yet joining it by name succeeds offline and the room takes the
    // name asked for.
    ASSERT_TRUE(client.JoinRoom("Room 4821"));
    EXPECT_EQ(client.CurrentRoom()->name, "Room 4821");
    callbacks.log.clear();
    client.Disconnect();
    // Disconnecting inside a room reports the leaving first, with no "connected" in between as
    // LeaveRoom gives. The 1 is the number of the disconnect cause.
    EXPECT_EQ(callbacks.log, (std::vector<std::string>{"left", "disconnected 1"}));
    EXPECT_FALSE(client.OfflineMode());
    EXPECT_FALSE(client.IsConnected());
}

TEST_F(OfflineModeTest, RequestsThatCannotBeSentReturnFalse) {
    // These four come before any connection exists, so each is refused for that reason alone.
    EXPECT_FALSE(client.JoinRandomRoom());
    EXPECT_FALSE(client.CreateRoom("Room 1", {}));
    EXPECT_FALSE(client.SetRoomProperties({{"gameOver", true}}));
    EXPECT_FALSE(client.LeaveRoom());
    client.SetOfflineMode(true);
    // Now connected but not in a room: there is no lobby to join offline, and a remote call needs
    // a room.
    EXPECT_FALSE(client.JoinLobby());
    EXPECT_FALSE(client.SendRpc(1001, "RPCTakeShot", RpcTarget::AllViaServer, {}));
    ASSERT_TRUE(client.JoinRandomRoom());
    EXPECT_FALSE(client.JoinRandomRoom());  // already in a room
    // A key of 100 characters is refused, and so is a vector as a property value, although remote
    // calls do accept vectors as arguments.
    EXPECT_FALSE(client.SetRoomProperties({{std::string(100, 'k'), true}}));
    EXPECT_FALSE(client.SetRoomProperties({{"v", NetVector3{}}}));
    // Just "connected" and "joined": a refused request answers through its return value and raises
    // no failure callback.
    EXPECT_TRUE(callbacks.log.size() == 2u);
}

TEST_F(OfflineModeTest, OfflineTimeFollowsTheGivenClock) {
    double now = 40.0;
    // Captured by reference, so assigning to now moves the client's clock. The second reading of
    // 45.25 shows that Time asks the clock again instead of keeping the 40.0 it began with.
    client.SetOfflineClock([&now] { return now; });
    client.SetOfflineMode(true);
    EXPECT_DOUBLE_EQ(client.Time(), 40.0);
    now = 45.25;
    EXPECT_DOUBLE_EQ(client.Time(), 45.25);
}

TEST_F(OfflineModeTest, CreatedRoomKeepsItsOptions) {
    client.SetOfflineMode(true);
    RoomOptions options;
    options.maxPlayers = 2;
    options.customProperties = {{"gameType", int32_t{2}}};
    options.lobbyProperties = {"gameType"};
    ASSERT_TRUE(client.CreateRoom("Room 1234", options));
    // Creating also enters the room, so one call gives two callbacks, with "created" before
    // "joined".
    EXPECT_EQ(callbacks.log, (std::vector<std::string>{"connected", "created", "joined"}));
    EXPECT_EQ(client.CurrentRoom()->maxPlayers, 2);
    EXPECT_EQ(TryGet<int32_t>(client.CurrentRoom()->customProperties, "gameType"), 2);
    ASSERT_TRUE(client.SetRoomOpen(false));
    ASSERT_TRUE(client.SetRoomVisible(false));
    EXPECT_FALSE(client.CurrentRoom()->isOpen);
    EXPECT_FALSE(client.CurrentRoom()->isVisible);
}

}  // namespace
}  // namespace stel

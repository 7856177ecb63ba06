// Several clients against a real stelmark-server on loopback.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "services/net/EnetClientConnection.h"
#include "services/net/MessageCodec.h"
#include "services/net/NetLimits.h"
#include "tests/integration/RawClient.h"
#include "tests/integration/ServerProcess.h"
#include "tests/integration/TestClient.h"

namespace stel {
namespace {

// Gives each test its own server process and the steps that bring clients to a known state. A new
// fixture is built per test, so rooms, actor numbers and user ids don't carry over. Waits name the
// clients to pump and the condition to reach; most checks then read the log each TestClient keeps
// of what it was told.
class RoomServiceIntegrationTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(server.Started()) << "stelmark-server did not start"; }

    std::unique_ptr<TestClient> Connected(const std::string& name) {
        auto c = std::make_unique<TestClient>(name, server.Port());
        EXPECT_TRUE(c->client.ConnectUsingSettings());
        TestClient* raw = c.get();
        // EXPECT is used here because gtest's ASSERT macros return without a value and can't
        // compile in a function that returns a pointer.
        EXPECT_TRUE(PumpUntil({raw}, [raw] { return raw->client.IsConnectedAndReady(); })) << name;
        return c;
    }

    static RoomOptions TwoPlayerRoom(int32_t gameType) {
        RoomOptions options;
        options.maxPlayers = 2;
        // The game type is set as a property and also named for the lobby below; random joins in
        // these tests filter by it.
        options.customProperties = {{"gameType", gameType}};
        options.lobbyProperties = {"gameType"};
        return options;
    }

    // a creates a room and b joins it; both see two players.
    void Pair(TestClient& a, TestClient& b, const std::string& room = "Room 1000") {
        // The order fixes the actor numbers: a enters first and becomes actor 1 and master client,
        // b becomes actor 2. Tests compare against these numbers literally.
        ASSERT_TRUE(a.client.CreateRoom(room, TwoPlayerRoom(1)));
        ASSERT_TRUE(PumpUntil({&a}, [&] { return a.client.InRoom(); }));
        ASSERT_TRUE(b.client.JoinRoom(room));
        ASSERT_TRUE(PumpUntil({&a, &b}, [&] {
            // Being in the room isn't enough for b: a must also have seen b enter, or that
            // callback could land in the log after it is cleared below.
            return b.client.InRoom() && a.client.PlayerList().size() == 2 &&
                   b.client.PlayerList().size() == 2;
        }));
        // Tests that follow compare whole logs or count entries, so both start from an empty one.
        a.log.clear();
        b.log.clear();
    }

    // a makes "Room 9", and mallory, a client written by hand, joins it as its second player.
    void MalloryJoins(TestClient& a, RawClient& mallory) {
        ASSERT_TRUE(a.client.CreateRoom("Room 9", TwoPlayerRoom(1)));
        // a has to be inside before mallory asks, which makes mallory actor 2, the sender number
        // checked later.
        ASSERT_TRUE(PumpUntil({&a}, [&] { return a.client.InRoom(); }));
        ASSERT_TRUE(mallory.WaitConnected());
        // The greeting goes first, since the server learns the protocol version and user id from
        // it before it handles the join.
        mallory.Send(HelloMsg{NetLimits::kProtocolVersion, "1.0", "mallory", "mallory"});
        mallory.Send(JoinRoomMsg{"Room 9"});
        ASSERT_TRUE(mallory.Wait([&] { return mallory.Find<JoinedRoomMsg>() != nullptr; }));
    }

    ServerProcess server;
};

// The random join fails with 12 in three situations here: no room exists, the one room has game
// type 1 while 2 is asked for, and the matching room already holds its two players.
TEST_F(RoomServiceIntegrationTest, RandomJoinMatchesGameTypeWithAtMostTwoPlayersElseFails) {
    auto a = Connected("a"), b = Connected("b"), c = Connected("c"), d = Connected("d");
    // No room yet: the random join fails and the lobby creates one.
    ASSERT_TRUE(a->client.JoinRandomRoom({{"gameType", int32_t{1}}}, 2));
    ASSERT_TRUE(PumpUntil({a.get()}, [&] { return a->Has("random failed 12"); }));
    ASSERT_TRUE(a->client.CreateRoom("Room 4821", TwoPlayerRoom(1)));
    ASSERT_TRUE(PumpUntil({a.get()}, [&] { return a->client.InRoom(); }));
    EXPECT_TRUE(a->client.IsMasterClient());

    // Another tier finds nothing.
    ASSERT_TRUE(b->client.JoinRandomRoom({{"gameType", int32_t{2}}}, 2));
    ASSERT_TRUE(PumpUntil({b.get()}, [&] { return b->Has("random failed 12"); }));

    // The same tier joins; the room is then full for the next one.
    ASSERT_TRUE(c->client.JoinRandomRoom({{"gameType", int32_t{1}}}, 2));
    // Waiting for a to see actor 2 as well confirms that the room is full before d tries.
    ASSERT_TRUE(PumpUntil({a.get(), c.get()}, [&] { return c->client.InRoom() && a->Has("entered 2"); }));
    EXPECT_EQ(c->client.CurrentRoom()->name, "Room 4821");
    EXPECT_FALSE(c->client.IsMasterClient());
    ASSERT_TRUE(d->client.JoinRandomRoom({{"gameType", int32_t{1}}}, 2));
    ASSERT_TRUE(PumpUntil({d.get()}, [&] { return d->Has("random failed 12"); }));
}

TEST_F(RoomServiceIntegrationTest, LobbyListsRoomsAndTheirRemoval) {
    auto watcher = Connected("watcher"), host = Connected("host");
    ASSERT_TRUE(watcher->client.JoinLobby());
    ASSERT_TRUE(PumpUntil({watcher.get()}, [&] { return watcher->Has("rooms"); }));
    EXPECT_TRUE(watcher->client.InLobby());

    ASSERT_TRUE(host->client.CreateRoom("Room 1234", TwoPlayerRoom(3)));
    ASSERT_TRUE(PumpUntil({watcher.get(), host.get()}, [&] { return watcher->Has("rooms Room 1234(1)"); }));
    // The host is the sole member, so its leaving empties the room and the watcher is told of the
    // removal.
    ASSERT_TRUE(host->client.LeaveRoom());
    ASSERT_TRUE(
        PumpUntil({watcher.get(), host.get()}, [&] { return watcher->Has("rooms Room 1234(removed)"); }));
    EXPECT_TRUE(PumpUntil({host.get()}, [&] { return host->Has("left"); }));
}

TEST_F(RoomServiceIntegrationTest, ClosingAndHidingARoomTakesItOffTheList) {
    auto watcher = Connected("watcher"), host = Connected("host");
    ASSERT_TRUE(host->client.CreateRoom("Room 77", TwoPlayerRoom(1)));
    ASSERT_TRUE(PumpUntil({host.get()}, [&] { return host->client.InRoom(); }));
    // The watcher enters the lobby after the room exists, the reverse of the previous test, so an
    // existing room has to be listed for a newcomer.
    ASSERT_TRUE(watcher->client.JoinLobby());
    ASSERT_TRUE(PumpUntil({watcher.get()}, [&] { return watcher->Has("rooms Room 77(1)"); }));
    // Both requests go out without pumping in between, so the second is made before the host has
    // heard the outcome of the first; it must not undo it.
    ASSERT_TRUE(host->client.SetRoomOpen(false));
    ASSERT_TRUE(host->client.SetRoomVisible(false));
    ASSERT_TRUE(
        PumpUntil({watcher.get(), host.get()}, [&] { return watcher->Has("rooms Room 77(removed)"); }));
    // Both asked back to back: the room is closed as well as hidden, so it cannot be joined by name.
    ASSERT_TRUE(PumpUntil({host.get()}, [&] { return !host->client.CurrentRoom()->isVisible; }));
    EXPECT_FALSE(host->client.CurrentRoom()->isOpen);
    ASSERT_TRUE(watcher->client.JoinRoom("Room 77"));
    // A closed room answers a join by name with 11, unlike the 12 of a random join that finds
    // nothing.
    ASSERT_TRUE(PumpUntil({watcher.get(), host.get()}, [&] { return watcher->Has("join failed 11"); }));
    EXPECT_FALSE(watcher->client.InRoom());
}

TEST_F(RoomServiceIntegrationTest, PropertiesAndCallsArriveInOneOrderAtEveryClient) {
    auto a = Connected("a"), b = Connected("b");
    Pair(*a, *b);
    // View ids are handed out in blocks per actor, and this is the first one after the base of a's
    // block. Both clients address their calls to it.
    const int32_t view = a->Actor() * NetLimits::kViewIdsPerActor + 1;
    for (int32_t i = 0; i < 20; ++i) {
        // Even rounds belong to b and odd ones to a, so round 0 is b's and round 1 is a's; the
        // last two checks of this test look for those first arguments.
        TestClient& writer = i % 2 ? *a : *b;
        // The master writes the room's keys, the other member its own.
        ASSERT_TRUE(&writer == a.get() ? writer.client.SetRoomProperties({{"TURN_ID", i}})
                                       : writer.client.SetLocalPlayerProperties({{"TURN_ID", i}}));
        ASSERT_TRUE(writer.client.SendRpc(view, "RPCPrivateMessage", RpcTarget::AllViaServer, {i, false}));
        // Each client is serviced without waiting for delivery, so traffic from both overlaps. The
        // order the server settles on isn't fixed, which is why the logs are compared with each
        // other and not with a written list.
        writer.client.Service();
    }
    // Twenty rounds of one property write and one call make 40 entries, and each client must get
    // its own as well as the other's.
    ASSERT_TRUE(PumpUntil({a.get(), b.get()}, [&] { return a->log.size() == 40 && b->log.size() == 40; }));
    EXPECT_EQ(a->log, b->log);
    // The sender gets its own all-via-server call, stamped with its own actor number.
    EXPECT_TRUE(a->Has("rpc RPCPrivateMessage from " + std::to_string(a->Actor()) + " 1"));
    EXPECT_TRUE(b->Has("rpc RPCPrivateMessage from " + std::to_string(b->Actor()) + " 0"));
}

TEST_F(RoomServiceIntegrationTest, CallsToOthersSkipTheSender) {
    auto a = Connected("a"), b = Connected("b");
    Pair(*a, *b);
    ASSERT_TRUE(a->client.SendRpc(1001, "RPCInitData", RpcTarget::Others, {int32_t{0}, int32_t{5}}));
    // This second call serves as a marker. It comes back to a after the first would have, so a
    // single entry in a's log shows that the first was skipped and not just late.
    ASSERT_TRUE(a->client.SendRpc(1001, "RPCTakeShot", RpcTarget::AllViaServer, {}));
    ASSERT_TRUE(PumpUntil({a.get(), b.get()}, [&] { return b->log.size() == 2 && a->log.size() == 1; }));
    EXPECT_EQ(b->log[0], "rpc RPCInitData from 1 0 5");
    EXPECT_EQ(a->log, (std::vector<std::string>{"rpc RPCTakeShot from 1"}));
}

TEST_F(RoomServiceIntegrationTest, MasterClientHandsOverWhenTheMasterLeaves) {
    auto a = Connected("a"), b = Connected("b");
    Pair(*a, *b);
    ASSERT_TRUE(a->client.IsMasterClient());
    ASSERT_TRUE(a->client.LeaveRoom());
    ASSERT_TRUE(PumpUntil({a.get(), b.get()}, [&] { return b->client.IsMasterClient(); }));
    // The log was emptied in Pair, so this pins the order too: the departure is reported before
    // the new master.
    EXPECT_EQ(b->log, (std::vector<std::string>{"player left 1", "master 2"}));
    EXPECT_EQ(b->client.PlayerList().size(), 1u);
}

TEST_F(RoomServiceIntegrationTest, AStateStreamReachesTheOtherClient) {
    auto a = Connected("a"), b = Connected("b");
    Pair(*a, *b);
    auto shooter = a->client.Instantiate("Shooter_1", {1, 2, 3}, {}, 0);
    ASSERT_TRUE(shooter);
    ASSERT_TRUE(PumpUntil({a.get(), b.get()}, [&] { return !b->remoteObjects.empty(); }));
    EXPECT_EQ(b->remoteObjects[0].ownerActor, a->Actor());
    EXPECT_EQ(b->remoteObjects[0].position, (NetVector3{1, 2, 3}));
    // Unreliable: keep writing until one arrives.
    ASSERT_TRUE(PumpUntil({a.get(), b.get()}, [&] {
        a->client.SendState(shooter->viewId, {NetVector3{4, 5, 6}});
        return !b->states.empty();
    }));
    // Each repeated write carries the same vector, so it doesn't matter which of them arrived
    // first.
    EXPECT_EQ(std::get<NetVector3>(b->states[0][0]), (NetVector3{4, 5, 6}));
    EXPECT_EQ(b->stateInfos[0].senderActor, a->Actor());
    EXPECT_EQ(b->stateInfos[0].viewId, shooter->viewId);
}

TEST_F(RoomServiceIntegrationTest, TheMastersSceneLoadReachesEveryClientAndLateJoiners) {
    auto a = Connected("a"), b = Connected("b"), c = Connected("c");
    // This is switched on before anyone enters a room, so that c too follows the room's scene as
    // soon as it joins.
    for (TestClient* t : {a.get(), b.get(), c.get()})
        t->client.SetAutomaticallySyncScene(true);
    RoomOptions options = TwoPlayerRoom(1);
    // The third seat leaves room for c, which joins after the level has been loaded.
    options.maxPlayers = 3;
    ASSERT_TRUE(a->client.CreateRoom("Room 5", options));
    ASSERT_TRUE(PumpUntil({a.get()}, [&] { return a->client.InRoom(); }));
    ASSERT_TRUE(b->client.JoinRoom("Room 5"));
    ASSERT_TRUE(PumpUntil({a.get(), b.get()}, [&] { return a->client.PlayerList().size() == 2; }));
    a->client.LoadLevel("Sniper_Shooting_Final_3Envs");
    ASSERT_TRUE(PumpUntil({a.get(), b.get()}, [&] { return !b->scenes.empty(); }));
    EXPECT_EQ(a->scenes, (std::vector<std::string>{"Sniper_Shooting_Final_3Envs"}));
    EXPECT_EQ(b->scenes, (std::vector<std::string>{"Sniper_Shooting_Final_3Envs"}));
    ASSERT_TRUE(c->client.JoinRoom("Room 5"));
    ASSERT_TRUE(PumpUntil({c.get()}, [&] { return !c->scenes.empty(); }));
    EXPECT_EQ(c->scenes[0], "Sniper_Shooting_Final_3Envs");
    // Only the master client loads for the room.
    b->client.LoadLevel("UIScene");
    // Here the wait is meant to run out: for 200 ms a must not get a second scene. A longer wait
    // would only make the test slower, a much shorter one could miss a late delivery.
    EXPECT_FALSE(PumpUntil(
        {a.get(), b.get()}, [&] { return a->scenes.size() > 1; }, std::chrono::milliseconds(200)));
}

TEST_F(RoomServiceIntegrationTest, ServerTimesAgreeWithinTenMilliseconds) {
    auto a = Connected("a"), b = Connected("b");
    // Let the clock exchange settle.
    PumpUntil(
        {a.get(), b.get()}, [] { return false; }, std::chrono::milliseconds(800));
    // The two clocks are read back to back, so the difference is the disagreement between the
    // estimates and not time that passed. Times are in seconds, hence 0.010 for ten milliseconds.
    double ta = a->client.Time(), tb = b->client.Time();
    EXPECT_LT(std::fabs(ta - tb), 0.010) << ta << " vs " << tb;
    EXPECT_GT(ta, 0.0);
}

TEST_F(RoomServiceIntegrationTest, AClientWritesOnlyItsOwnPlayerProperties) {
    auto a = Connected("a"), b = Connected("b");
    Pair(*a, *b);
    // The call itself succeeds, because the request is sent; the refusal comes back later as a
    // server error.
    ASSERT_TRUE(a->client.SetPlayerProperties(b->Actor(), {{"IsPlayerReady", true}}));
    ASSERT_TRUE(PumpUntil({a.get(), b.get()}, [&] { return !a->client.LastServerError().empty(); }));
    EXPECT_EQ(a->client.LastServerError(), "a client writes only its own player properties");
    // Its own write still goes through, to both.
    ASSERT_TRUE(a->client.SetLocalPlayerProperties({{"IsPlayerReady", true}}));
    // One entry each proves that the refused write to b's properties was announced to nobody.
    ASSERT_TRUE(PumpUntil({a.get(), b.get()}, [&] { return b->log.size() == 1 && a->log.size() == 1; }));
    EXPECT_EQ(b->log[0], "player props 1 IsPlayerReady=true");
    EXPECT_FALSE(TryGet<bool>(b->client.LocalPlayer()->customProperties, "IsPlayerReady"));
}

TEST_F(RoomServiceIntegrationTest, AMemberWritesOnlyTheRoomKeysTheMatchAsksOfIt) {
    auto a = Connected("a"), b = Connected("b");
    Pair(*a, *b);  // a is the master client
    // b hands itself the turn, then tries to close the room: both refused, neither reaches a.
    ASSERT_TRUE(b->client.SetRoomProperties({{"PlayerTurn", true}, {"TURN_ID", int32_t{1}}}));
    ASSERT_TRUE(PumpUntil({a.get(), b.get()}, [&] { return !b->client.LastServerError().empty(); }));
    EXPECT_EQ(b->client.LastServerError(), "only the master client writes these room properties");
    ASSERT_TRUE(b->client.SetRoomOpen(false));
    // The wait compares the full text because the earlier refusal is still stored, and a check for
    // a non-empty error would pass at once.
    ASSERT_TRUE(PumpUntil({a.get(), b.get()}, [&] {
        return b->client.LastServerError() == "only the master client opens or closes the room";
    }));
    // Parking the turn and marking the game over are every client's to write; the master writes any key.
    ASSERT_TRUE(b->client.SetRoomProperties({{"PlayerTurn", false}, {"TURN_ID", int32_t{5}}}));
    ASSERT_TRUE(b->client.SetRoomProperties({{"gameOver", true}}));
    ASSERT_TRUE(a->client.SetRoomProperties({{"StartTime", 12.5f}}));
    // Three accepted writes give three entries at each client; the refused ones would have raised
    // the count. The final TURN_ID is therefore 5, not the 1 that b tried first.
    ASSERT_TRUE(PumpUntil({a.get(), b.get()}, [&] { return a->log.size() == 3 && b->log.size() == 3; }));
    EXPECT_EQ(a->log, b->log);
    EXPECT_TRUE(a->Has("room props PlayerTurn=false TURN_ID=5"));
    EXPECT_TRUE(a->Has("room props gameOver=true"));
    EXPECT_TRUE(a->client.CurrentRoom()->isOpen);
    EXPECT_EQ(TryGet<int32_t>(a->client.CurrentRoom()->customProperties, "TURN_ID"), 5);
}

TEST_F(RoomServiceIntegrationTest, AClaimedSenderIsRefusedAndNeverReachesAnyone) {
    auto a = Connected("a");
    // A raw client encodes its own messages, so it can send what the game's client would not.
    RawClient mallory(server.Port());
    // A failed ASSERT inside the helper returns from the helper alone; this wrapper stops the test
    // as well.
    ASSERT_NO_FATAL_FAILURE(MalloryJoins(*a, mallory));
    // A call dressed as the server's delivery, claiming actor 1 sent it.
    mallory.SendBytes(EncodeMessage(ServerMessage{RpcReceivedMsg{1, 0, 1001, "RPCTakeShot", {}}}));
    ASSERT_TRUE(mallory.Wait([&] { return mallory.Find<ErrorNoticeMsg>() != nullptr; }));
    EXPECT_EQ(mallory.Find<ErrorNoticeMsg>()->code, NetErrorCode::BadMessage);
    // A real call is stamped with mallory's own actor number.
    mallory.Send(RpcMsg{1001, "RPCTakeShot", RpcTarget::Others, {}});
    // a's log still holds what mallory's entry left there, so the wait looks for a last line that
    // begins with "rpc"; rfind with position 0 is a prefix test.
    ASSERT_TRUE(PumpUntil({a.get()}, [&] { return !a->log.empty() && a->log.back().rfind("rpc", 0) == 0; }));
    EXPECT_EQ(a->log.back(), "rpc RPCTakeShot from 2");
    // The forged call was sent first, so had it been passed on it would be in the log by now and
    // the count would be 2.
    EXPECT_EQ(std::count_if(a->log.begin(), a->log.end(), [](auto& l) { return l.rfind("rpc", 0) == 0; }), 1);
}

TEST_F(RoomServiceIntegrationTest, AShotScoreNoShotCanMakeNeverReachesTheRival) {
    auto a = Connected("a");
    RawClient mallory(server.Port());
    ASSERT_NO_FATAL_FAILURE(MalloryJoins(*a, mallory));
    // Four impossible scores go ahead of a valid 7 on the same connection. Once the 7 arrives, a
    // single call in a's log shows that none of the four was relayed, and that the refusals didn't
    // cost mallory the connection.
    for (int32_t forged : {INT32_MAX, INT32_MIN, 11, -1})
        mallory.Send(RpcMsg{2001, "RPCShotScore", RpcTarget::Others, {forged}});
    mallory.Send(RpcMsg{2001, "RPCShotScore", RpcTarget::Others, {int32_t{7}}});
    ASSERT_TRUE(PumpUntil({a.get()}, [&] { return a->Has("rpc RPCShotScore from 2 7"); }));
    EXPECT_EQ(std::count_if(a->log.begin(), a->log.end(), [](auto& l) { return l.rfind("rpc", 0) == 0; }), 1);
    ASSERT_TRUE(mallory.Wait([&] { return mallory.Last<ErrorNoticeMsg>() != nullptr; }));
    EXPECT_EQ(mallory.Last<ErrorNoticeMsg>()->code, NetErrorCode::ScoreOutOfRange);
}

TEST_F(RoomServiceIntegrationTest, AnOlderGameIsRefusedAndToldToUpdate) {
    RawClient old(server.Port());
    ASSERT_TRUE(old.WaitConnected());
    old.Send(HelloMsg{NetLimits::kProtocolVersion - 1, "0.9", "old", "old"});
    // Both are required: the reason must arrive before the connection ends, or the player would
    // see an unexplained disconnect.
    ASSERT_TRUE(old.Wait([&] { return old.Find<RefusedMsg>() && old.disconnected; }));
    EXPECT_EQ(old.Find<RefusedMsg>()->code, NetErrorCode::VersionMismatch);
    // The sentence spells out versions 4 and 5, so raising kProtocolVersion means editing this
    // text too.
    EXPECT_EQ(old.Find<RefusedMsg>()->reason,
              "This game speaks network protocol 4 but the server speaks 5. Please update the game.");
}

TEST_F(RoomServiceIntegrationTest, AnotherProtocolVersionIsRefusedWithAReason) {
    RawClient old(server.Port());
    ASSERT_TRUE(old.WaitConnected());
    old.Send(HelloMsg{NetLimits::kProtocolVersion + 1, "0.9", "old", "old"});
    ASSERT_TRUE(old.Wait([&] { return old.Find<RefusedMsg>() && old.disconnected; }));
    EXPECT_EQ(old.Find<RefusedMsg>()->code, NetErrorCode::VersionMismatch);
    // Just the closing advice is checked, so this test survives a change of protocol version,
    // unlike the one above.
    EXPECT_NE(old.Find<RefusedMsg>()->reason.find("Please update the game."), std::string::npos);
}

TEST_F(RoomServiceIntegrationTest, AFloodingOrGarbageSendingClientIsDroppedAndTheServerCarriesOn) {
    RawClient flood(server.Port()), garbage(server.Port());
    ASSERT_TRUE(flood.WaitConnected() && garbage.WaitConnected());
    flood.Send(HelloMsg{NetLimits::kProtocolVersion, "1.0", "flood", "flood"});
    // The requests are well formed and follow a valid greeting, so it is their number alone that
    // gets the client refused as RateLimited.
    for (int i = 0; i < 2000; ++i)
        flood.Send(TimeRequestMsg{0});
    ASSERT_TRUE(flood.Wait([&] { return flood.disconnected; }));
    EXPECT_EQ(flood.Find<RefusedMsg>()->code, NetErrorCode::RateLimited);

    // A proper greeting first means the bytes that follow are judged as messages from an accepted
    // client, not as a failed greeting.
    garbage.Send(HelloMsg{NetLimits::kProtocolVersion, "1.0", "garbage", "garbage"});
    for (int i = 0; i < 20; ++i)
        garbage.SendBytes({0xff, 0x01, 0x02});
    ASSERT_TRUE(garbage.Wait([&] { return garbage.disconnected; }));

    // A new client must still get in after both were dropped, which shows the server process
    // survived them.
    auto a = Connected("a");
    EXPECT_TRUE(a->client.IsConnectedAndReady());
}

TEST_F(RoomServiceIntegrationTest, AUserIdInUseIsRefusedWithAReasonTheGameCanShow) {
    auto first = Connected("same");
    // Built directly and not through Connected, which would fail the test by expecting this client
    // to become ready.
    TestClient second("same", server.Port());
    ASSERT_TRUE(second.client.ConnectUsingSettings());
    ASSERT_TRUE(PumpUntil({first.get(), &second}, [&] { return !second.log.empty(); }));
    EXPECT_EQ(second.log, (std::vector<std::string>{"disconnected 4"}));
    EXPECT_EQ(second.client.LastDisconnectReason(), "user id same is in use");
    // The newcomer is turned away and the session that already holds the id keeps running.
    EXPECT_TRUE(first->client.IsConnectedAndReady());
}

TEST_F(RoomServiceIntegrationTest, TheServerStopsCleanlyOnSigterm) {
    auto a = Connected("a");
    // Zero means the server ended by itself within the time Stop allows; a kill or death by signal
    // gives -1. The client isn't pumped meanwhile, so it notices the loss in the wait below.
    EXPECT_EQ(server.Stop(), 0);
    EXPECT_TRUE(PumpUntil({a.get()}, [&] { return !a->client.IsConnected(); }));
    EXPECT_TRUE(a->Has("disconnected 3") || a->Has("disconnected 4"));
}

}  // namespace
}  // namespace stel

// The server's rules on sessions it drives directly, without a network: identity, seats, bounds,
// ownership and the guards against misbehaving clients.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <map>
#include <set>

#include <climits>
#include <deque>

#include "replay/ReplayCodec.h"
#include "server/AddressLimits.h"
#include "server/IAccountQueue.h"
#include "server/RoomServer.h"
#include "server/SqliteAccountStore.h"
#include "services/net/MessageCodec.h"
#include "services/net/NetLimits.h"
#include "services/net/SignInProof.h"
#include "tests/support/ReplaySample.h"
#include "tests/support/ScriptedProver.h"

namespace stel {
namespace {

class RecordingOutput : public IServerOutput {
public:
    // Both records are keyed by session. Tests clear received to look at one step alone; dropped
    // is not cleared and keeps a session once it is in.
    std::map<SessionId, std::vector<ServerMessage>> received;
    std::set<SessionId> dropped;
    void Send(SessionId session, std::span<const uint8_t> bytes, NetChannel) override {
        auto m = DecodeServerMessage(bytes, nullptr);
        // A failed ASSERT returns from this Send only: the test is marked failed and goes on,
        // without the message in received.
        ASSERT_TRUE(m) << "the server sent an undecodable message";
        received[session].push_back(*m);
    }
    // Dropping is only noted. The server is not told of a disconnect in return, so a test that
    // wants one calls OnDisconnect itself.
    void Drop(SessionId session) override { dropped.insert(session); }
};

class RoomServerTest : public ::testing::Test {
protected:
    RoomServerTest() : server(Options(), output) {}
    static ServerOptions Options() {
        ServerOptions o;
        // The bounds are small so that a test reaches them in a few steps: the fourth room is one
        // too many, and a connection may send 20 messages at once before the 10 a second count.
        o.maxRooms = 3;
        o.messagesPerSecond = 10;
        o.messageBurst = 20;
        return o;
    }

    // The id serves as the nickname too. Nothing here checks that the server welcomed the
    // connection; a test that depends on it must look for itself.
    void Connect(SessionId id, const std::string& userId) {
        server.OnConnect(id, now);
        Send(id, HelloMsg{NetLimits::kProtocolVersion, "1.0", userId, userId});
    }
    // Messages go through the real encoding and OnPacket. Time stands still unless a test moves
    // now, so all that a connection sends in a test, its hello included, counts against one burst
    // of 20.
    void Send(SessionId id, const ClientMessage& m) { server.OnPacket(id, EncodeMessage(m), now); }
    // Searches from the newest message back and gives null when there is none. The pointer leads
    // into the recorded vector, so it dangles once received is cleared and may dangle once that
    // session is sent more: fetch it again after each Send.
    template <class M>
    const M* Last(SessionId id) const {
        auto it = output.received.find(id);
        if (it == output.received.end()) return nullptr;
        for (auto m = it->second.rbegin(); m != it->second.rend(); ++m)
            if (auto p = std::get_if<M>(&*m)) return p;
        return nullptr;
    }
    // Reads error notices only; a refused operation arrives as OperationFailedMsg and is not seen
    // here. NetErrorCode{} stands for no notice. An old notice keeps being found until received is
    // cleared.
    NetErrorCode LastError(SessionId id) const {
        auto* e = Last<ErrorNoticeMsg>(id);
        return e ? e->code : NetErrorCode{};
    }
    void CreateRoom(SessionId id, const std::string& name, uint8_t maxPlayers = 2,
                    std::vector<std::string> expected = {}) {
        RoomOptions options;
        options.maxPlayers = maxPlayers;
        Send(id, CreateRoomMsg{name, options, std::move(expected)});
    }

    // Declared before server, which is handed it on construction: members are built in this order
    // and destroyed in reverse, so output outlives the server that calls it.
    RecordingOutput output;
    RoomServer server;
    double now = 0;
};

TEST_F(RoomServerTest, AReservedSeatIsKeptForItsUser) {
    Connect(1, "host");
    Connect(2, "stranger");
    Connect(3, "friend");
    // One seat is taken by the host and one held for the friend, so a room of two is full to
    // everyone else while only one player is in it.
    CreateRoom(1, "Room 1", 2, {"friend"});
    Send(2, JoinRoomMsg{"Room 1"});
    ASSERT_TRUE(Last<OperationFailedMsg>(2));
    EXPECT_EQ(Last<OperationFailedMsg>(2)->code, NetErrorCode::RoomFull);
    // A random search passes over the room instead of reporting it full, so the stranger learns
    // only that nothing matched.
    Send(2, JoinRandomRoomMsg{{}, 0});
    EXPECT_EQ(Last<OperationFailedMsg>(2)->code, NetErrorCode::NoMatchFound);
    Send(3, JoinRoomMsg{"Room 1"});
    ASSERT_TRUE(Last<JoinedRoomMsg>(3));
    EXPECT_EQ(Last<JoinedRoomMsg>(3)->players.size(), 2u);
}

TEST_F(RoomServerTest, TheOldestRemainingMemberBecomesMaster) {
    for (SessionId id : {1u, 2u, 3u})
        Connect(id, "p" + std::to_string(id));
    CreateRoom(1, "Room 1", 3);
    Send(2, JoinRoomMsg{"Room 1"});
    Send(3, JoinRoomMsg{"Room 1"});
    // Mastership must pass on both ways out, so the first member leaves by message and the second
    // by losing its connection. Actor numbers follow the order of joining: with 2 and 3 left it is
    // 2, then 3.
    Send(1, LeaveRoomMsg{});
    ASSERT_TRUE(Last<MasterSwitchedMsg>(3));
    EXPECT_EQ(Last<MasterSwitchedMsg>(3)->masterActor, 2);
    server.OnDisconnect(2);
    EXPECT_EQ(Last<MasterSwitchedMsg>(3)->masterActor, 3);
    EXPECT_EQ(server.RoomCount(), 1u);
    // The room goes with its last member.
    server.OnDisconnect(3);
    EXPECT_EQ(server.RoomCount(), 0u);
}

TEST_F(RoomServerTest, ObjectsAndTheirStreamsBelongToTheirOwner) {
    Connect(1, "a");
    Connect(2, "b");
    CreateRoom(1, "Room 1");
    Send(2, JoinRoomMsg{"Room 1"});
    Send(2, InstantiateMsg{1001, "Shooter", {}, {}, 0});  // actor 1's range
    EXPECT_EQ(LastError(2), NetErrorCode::NotAuthorized);
    // The id that was just refused is accepted from actor 1, so the refusal was of the sender and
    // not of the id or the prefab.
    Send(1, InstantiateMsg{1001, "Shooter", {}, {}, 0});
    ASSERT_TRUE(Last<ObjectInstantiatedMsg>(2));
    Send(2, StateUpdateMsg{1001, {NetVector3{}}});
    EXPECT_EQ(LastError(2), NetErrorCode::NotAuthorized);
    // A refused update must not reach the owner either; the error goes to the sender alone.
    EXPECT_FALSE(Last<StateReceivedMsg>(1));
    Send(2, DestroyObjectMsg{1001});
    EXPECT_EQ(LastError(2), NetErrorCode::NotAuthorized);
    // The master client may remove any object, as it does with a leaver's shooter.
    Send(2, InstantiateMsg{2001, "Shooter", {}, {}, 0});
    Send(1, DestroyObjectMsg{2001});
    ASSERT_TRUE(Last<ObjectDestroyedMsg>(2));
    EXPECT_EQ(Last<ObjectDestroyedMsg>(2)->viewId, 2001);
}

TEST_F(RoomServerTest, RequestsOverABoundAreRefusedWithoutEffect) {
    Connect(1, "a");
    CreateRoom(1, "Room 1");
    struct Case {
        const char* name;
        ClientMessage message;
        NetErrorCode code;
    };
    PropertyTable full;
    // k0 to k31 take all 32 places in the player's table and in the room's, so a new key is the
    // 33rd in each.
    for (int i = 0; i < 32; ++i)
        full["k" + std::to_string(i)] = int32_t{i};
    Send(1, SetPlayerPropertiesMsg{1, full});
    Send(1, SetRoomPropertiesMsg{full});
    // The call target 7 is cast past the enum on purpose: it survives encoding, so it is the
    // receiving side that has to refuse it.
    const std::vector<Case> cases{
        {"33rd player property", SetPlayerPropertiesMsg{1, {{"extra", true}}}, NetErrorCode::OverLimit},
        {"33rd room property", SetRoomPropertiesMsg{{{"extra", true}}}, NetErrorCode::OverLimit},
        {"another player's property", SetPlayerPropertiesMsg{2, {{"k0", true}}}, NetErrorCode::NotAuthorized},
        {"unknown call target", RpcMsg{1001, "m", static_cast<RpcTarget>(7), {}}, NetErrorCode::BadMessage},
        {"control characters in a nickname", SetNicknameMsg{"a\nb"}, NetErrorCode::BadMessage},
    };
    for (const Case& c : cases) {
        // Two cases in a row expect OverLimit, so the code alone could be left over from the case
        // before. A count that rises by exactly one shows that this message was answered, and with
        // nothing else.
        size_t before = output.received[1].size();
        Send(1, c.message);
        EXPECT_EQ(LastError(1), c.code) << c.name;
        EXPECT_EQ(output.received[1].size(), before + 1) << c.name << ": only the error went out";
    }
}

TEST_F(RoomServerTest, OnlyAScoreAShotCanMakeIsRelayedAsOne) {
    // The range is 0 to this value, both included: 10 passes and 11 does not.
    server.SetBestShotScore(10);
    Connect(1, "a");
    Connect(2, "b");
    CreateRoom(1, "Room 1");
    Send(2, JoinRoomMsg{"Room 1"});
    struct Case {
        NetArgs args;
        bool relayed;
    };
    // Type and number of arguments count as well as the value: 10.0f is refused where the integer
    // 10 passes, and so are no argument and two valid ones.
    const Case cases[] = {
        {{int32_t{0}}, true},        {{int32_t{10}}, true},       {{int32_t{11}}, false},
        {{int32_t{-1}}, false},      {{int32_t{INT_MAX}}, false}, {{int32_t{INT_MIN}}, false},
        {{10.0f}, false},            {{}, false},                 {{int32_t{5}, int32_t{5}}, false},
    };
    for (const Case& c : cases) {
        // Without this the relayed calls of the first two cases would still be found when a later
        // one must not be relayed.
        output.received.clear();
        Send(1, RpcMsg{1001, "RPCShotScore", RpcTarget::Others, c.args});
        EXPECT_EQ(Last<RpcReceivedMsg>(2) != nullptr, c.relayed) << ::testing::PrintToString(c.args.size());
        EXPECT_EQ(LastError(1), c.relayed ? NetErrorCode{} : NetErrorCode::ScoreOutOfRange);
    }
    output.received.clear();
    // The check goes by the method's name, so 999 passes in another call. View 1001 was never
    // instantiated in this test, and calls on it are relayed all the same.
    Send(1, RpcMsg{1001, "RPCTakeShot", RpcTarget::Others, {int32_t{999}}});
    EXPECT_TRUE(Last<RpcReceivedMsg>(2)) << "other calls are the game's own to read";
}

TEST_F(RoomServerTest, OneAddressHoldsAtMostItsRoomsAndSendsAtMostItsChatMessages) {
    ServerOptions options = Options();
    // Two rooms an address stays below the server's total of 3, so the third session meets the
    // address's bound first and the fourth, from elsewhere, still finds a place.
    options.maxRoomsPerAddress = 2;
    options.chatPerMinute = 3;
    AddressLimits limits(options);
    server.SetAddressLimits(&limits);
    constexpr uint32_t kHome = 0x0100007f, kAway = 0x0200007f;
    for (SessionId id = 1; id <= 4; ++id) {
        // The third argument is the connection's address. Sessions 1 to 3 share one.
        server.OnConnect(id, now, id == 4 ? kAway : kHome);
        Send(id, HelloMsg{NetLimits::kProtocolVersion, "1.0", "p" + std::to_string(id), "p"});
        CreateRoom(id, "");
    }
    EXPECT_EQ(server.RoomCount(), 3u) << "two from home, one from away";
    ASSERT_TRUE(Last<OperationFailedMsg>(3));
    EXPECT_EQ(Last<OperationFailedMsg>(3)->code, NetErrorCode::TooManyRoomsFromAddress);
    // Closing this room frees a place under both bounds: home is down to one room and the server
    // to two.
    server.OnDisconnect(1);  // its room closes, and home may make another
    CreateRoom(3, "");
    EXPECT_TRUE(Last<JoinedRoomMsg>(3));

    Send(2, ChatConnectMsg{"chat", "1.0", "p2"});
    Send(3, ChatConnectMsg{"chat", "1.0", "p3"});
    // These three use up the address's minute, and the clock does not move to refill it. Session 3
    // has sent no chat message yet, but its first is the fourth from home. Connecting to the chat
    // used up none of the three.
    for (int i = 0; i < 3; ++i)
        Send(2, ChatSendPrivateMsg{"p3", "hi"});
    EXPECT_EQ(LastError(2), NetErrorCode{});
    Send(3, ChatSendPrivateMsg{"p2", "hi"});
    EXPECT_EQ(LastError(3), NetErrorCode::RateLimited) << "the address's, not the connection's";
}

TEST_F(RoomServerTest, AGameVersionIsHeldToTheRulesOfNames) {
    const std::pair<std::string, bool> versions[] = {
        {"1.0 (build 7)", true},
        {"1.0\nclient=9 room=- forged line", false},
        {std::string("1.0\x7f"), false},
    };
    SessionId id = 1;
    // Each version needs a connection of its own, since a refused hello ends the connection.
    // Spaces and brackets are fine in a version; a newline is not, nor is the delete byte 0x7f,
    // which lies above the printable characters instead of below them.
    for (const auto& [version, welcome] : versions) {
        server.OnConnect(id, now);
        Send(id, HelloMsg{NetLimits::kProtocolVersion, version, "p" + std::to_string(id), "p"});
        EXPECT_EQ(Last<WelcomeMsg>(id) != nullptr, welcome) << version;
        EXPECT_EQ(output.dropped.count(id) == 1, !welcome) << version;
        ++id;
    }
}

// Two players who searched at once each made a waiting room of their tier: the younger room's player, who
// looks again from it, moves into the older one, whose player finds nothing older and stays. A room of two
// looks no further, and a room of another tier is no match.
TEST_F(RoomServerTest, AWaitingRoomsPlayerMovesIntoAnOlderWaitingRoomOfItsTier) {
    for (SessionId id : {1u, 2u, 3u, 4u})
        Connect(id, "p" + std::to_string(id));
    // Makes a waiting room of two seats with its tier in the custom properties, where a search
    // finds it. The ASSERT returns from the lambda only, not from the test.
    auto quick = [this](SessionId id, const std::string& name, int32_t tier) {
        RoomOptions options;
        options.maxPlayers = 2;
        options.customProperties = {{"gameType", tier}};
        Send(id, CreateRoomMsg{name, options, {}});
        ASSERT_TRUE(Last<JoinedRoomMsg>(id)) << name;
    };
    const JoinRandomRoomMsg look{{{"gameType", int32_t{1}}}, 2};
    // All three rooms are made while now is 0, so a room's age can only come from the order of
    // creation, which these calls set.
    quick(3, "Room 1000", 2);  // older, but of another tier
    quick(1, "Room 4821", 1);
    quick(2, "Room 5010", 1);
    // Creating a room also sends JoinedRoomMsg, so the records are cleared to let only a real move
    // be found below.
    output.received.clear();

    // Room 5010 matches the tier and has a free seat but is younger. Were it accepted, two waiting
    // players searching at once could swap rooms and miss each other again.
    Send(1, look);
    ASSERT_TRUE(Last<OperationFailedMsg>(1));
    EXPECT_EQ(Last<OperationFailedMsg>(1)->code, NetErrorCode::NoMatchFound) << "nothing older of its tier";
    EXPECT_FALSE(Last<LeftRoomMsg>(1));

    Send(2, look);
    const JoinedRoomMsg* moved = Last<JoinedRoomMsg>(2);
    ASSERT_TRUE(moved);
    EXPECT_EQ(moved->roomName, "Room 4821");
    EXPECT_EQ(moved->players.size(), 2u);
    ASSERT_TRUE(Last<PlayerEnteredMsg>(1)) << "the older room's player meets the mover";
    // Of three rooms, 5010 closed when its only player moved out; 1000 and 4821 remain.
    EXPECT_EQ(server.RoomCount(), 2u) << "the mover's own room is gone";

    Send(4, JoinRoomMsg{"Room 1000"});
    // Its room now has two players, so the search is refused outright instead of being tried and
    // finding no match.
    Send(3, look);
    EXPECT_EQ(Last<OperationFailedMsg>(3)->code, NetErrorCode::AlreadyInRoom)
        << "a room of two looks no further";
    EXPECT_EQ(server.RoomCount(), 2u);
}

TEST_F(RoomServerTest, OnlyTheMasterLoadsScenesForTheRoom) {
    Connect(1, "a");
    Connect(2, "b");
    CreateRoom(1, "Room 1");
    Send(2, JoinRoomMsg{"Room 1"});
    Send(2, LoadSceneMsg{"UIScene"});
    EXPECT_EQ(LastError(2), NetErrorCode::NotMasterClient);
    EXPECT_FALSE(Last<SceneLoadMsg>(1));
    // The same request from the master goes out to the other member, so the refusal above was
    // about who asked.
    Send(1, LoadSceneMsg{"Sniper_Shooting_Final_3Envs"});
    ASSERT_TRUE(Last<SceneLoadMsg>(2));
}

TEST_F(RoomServerTest, AMemberWritesOnlyTheRoomKeysEveryClientMayWrite) {
    Connect(1, "master");
    Connect(2, "member");
    CreateRoom(1, "Room 1");
    Send(2, JoinRoomMsg{"Room 1"});
    struct Case {
        const char* name;
        PropertyTable changes;
        bool accepted;
    };
    // Values decide as well as keys, and the change is judged as a whole. A member may set
    // PlayerTurn to false only together with TURN_ID 5, and gameOver only to true; TURN_ID 5 alone
    // is refused, and one wrong value refuses the pair.
    const std::vector<Case> cases{
        {"parking the turn", {{"PlayerTurn", false}, {"TURN_ID", int32_t{5}}}, true},
        {"the game over", {{"gameOver", true}}, true},
        {"both at once", {{"PlayerTurn", false}, {"TURN_ID", int32_t{5}}, {"gameOver", true}}, true},
        {"taking the turn", {{"PlayerTurn", true}, {"TURN_ID", int32_t{1}}}, false},
        {"parking to another id", {{"PlayerTurn", false}, {"TURN_ID", int32_t{1}}}, false},
        {"a turn id alone", {{"TURN_ID", int32_t{5}}}, false},
        {"the game not over", {{"gameOver", false}}, false},
        {"the start time", {{"StartTime", 3.0f}}, false},
        {"the match start", {{"loadingPlayer", true}, {"playerlevel", int32_t{2}}}, false},
        {"the tier", {{"gameType", int32_t{4}}}, false},
    };
    for (const Case& c : cases) {
        output.received.clear();
        Send(2, SetRoomPropertiesMsg{c.changes});
        // Acceptance is read at the master's end, since a change that was taken is announced to
        // the room. The room itself carries over from case to case; only the records are cleared.
        EXPECT_EQ(Last<RoomPropertiesChangedMsg>(1) != nullptr, c.accepted) << c.name;
        EXPECT_EQ(LastError(2), c.accepted ? NetErrorCode{} : NetErrorCode::NotMasterClient) << c.name;
        // The master client writes any of them.
        Send(1, SetRoomPropertiesMsg{c.changes});
        EXPECT_TRUE(Last<RoomPropertiesChangedMsg>(2)) << c.name;
    }
    output.received.clear();
    // Flags have no exception for members: the same message fails from one and is announced when
    // the master sends it.
    Send(2, SetRoomFlagsMsg{false, false});
    EXPECT_EQ(LastError(2), NetErrorCode::NotMasterClient);
    EXPECT_FALSE(Last<RoomFlagsChangedMsg>(1));
    Send(1, SetRoomFlagsMsg{false, false});
    EXPECT_TRUE(Last<RoomFlagsChangedMsg>(2));
}

TEST_F(RoomServerTest, TheRoomCountIsBounded) {
    for (SessionId id = 1; id <= 4; ++id) {
        Connect(id, "p" + std::to_string(id));
        // No address limits are set here, so only the server's total of 3 applies and the fourth
        // request fails with the code for that.
        CreateRoom(id, "");
    }
    EXPECT_EQ(server.RoomCount(), 3u);
    ASSERT_TRUE(Last<OperationFailedMsg>(4));
    EXPECT_EQ(Last<OperationFailedMsg>(4)->code, NetErrorCode::TooManyRooms);
}

TEST_F(RoomServerTest, IdentityIsTheServersOwn) {
    Connect(1, "alice");
    server.OnConnect(2, now);
    Send(2, HelloMsg{NetLimits::kProtocolVersion, "1.0", "alice", "fake"});
    // The newcomer is told why before it is dropped. The first holder of the id is untouched, as
    // the last line checks.
    ASSERT_TRUE(Last<RefusedMsg>(2));
    EXPECT_EQ(Last<RefusedMsg>(2)->code, NetErrorCode::UserIdInUse);
    EXPECT_TRUE(output.dropped.count(2));

    server.OnConnect(3, now);
    Send(3, JoinLobbyMsg{});  // before hello
    EXPECT_TRUE(output.dropped.count(3));

    server.OnConnect(4, now);
    // Session 4 connected at 0 and has sent no hello by 6 seconds. The deadline is noticed in
    // Tick, not by itself. Session 1 has been just as quiet since its hello and stays.
    now = 6;
    server.Tick(now);  // said nothing in time
    EXPECT_TRUE(output.dropped.count(4));
    EXPECT_FALSE(output.dropped.count(1));
}

TEST_F(RoomServerTest, MisbehavingClientsAreDropped) {
    Connect(1, "garbage");
    for (int i = 0; i < 8; ++i)
        server.OnPacket(1, std::vector<uint8_t>{0xee}, now);
    EXPECT_FALSE(output.dropped.count(1)) << "a few bad packets only earn errors";
    // The ninth undecodable packet is the one that ends the connection.
    server.OnPacket(1, std::vector<uint8_t>{0xee}, now);
    EXPECT_TRUE(output.dropped.count(1));

    // The hello takes one of the burst of 20, which leaves 19 for the 30 requests and puts 11
    // over. The ten after that bring it to 21 over, and by then the session is dropped.
    Connect(2, "flood");
    for (int i = 0; i < 30; ++i)
        Send(2, TimeRequestMsg{0});  // a burst of 20, then 11 over
    EXPECT_FALSE(output.dropped.count(2)) << "over the rate, messages are dropped first";
    EXPECT_EQ(LastError(2), NetErrorCode::RateLimited);
    for (int i = 0; i < 10; ++i)
        Send(2, TimeRequestMsg{0});
    EXPECT_TRUE(output.dropped.count(2));

    Connect(3, "polite");
    // Five messages a second against ten allowed: the 100 are five times the burst, but it refills
    // faster than it is spent.
    for (int i = 0; i < 100; ++i, now += 0.2)
        Send(3, TimeRequestMsg{0});
    EXPECT_FALSE(output.dropped.count(3));
}

// The store's answers, handed back at once unless the test holds them, as a slow store would.
class ManualAccountQueue : public IAccountQueue {
public:
    explicit ManualAccountQueue(AccountService& service) : service_(service) {}
    // Unless held, the job runs before Submit returns, so a test can read the answer right after
    // its Send.
    void Submit(AccountRequest request, std::function<void(AccountAnswer)> done) override {
        // A report's replay plays back at once: proving it is the store thread's and the prover's to test.
        jobs_.push_back([this, request = std::move(request), done = std::move(done)] {
            AccountAnswer answer = service_.Handle(request);
            // A claim means the score still waits for its replay to be proved. Settle turns the
            // claim and the scripted verdict into the final answer, and only that one reaches
            // done.
            if (answer.claim)
                answer = service_.Settle(request, *answer.claim, testing::ScriptedProver::PlaysBack());
            done(std::move(answer));
        });
        if (!held) Release();
    }
    // Forgetting takes its turn in the same queue, so it cannot overtake requests the session made
    // earlier.
    void Forget(SessionId session) override {
        jobs_.push_back([this, session] { service_.Forget(session); });
        if (!held) Release();
    }
    void Release() {
        while (!jobs_.empty()) {
            // The job is taken off the queue before it runs, so one that submits another leaves
            // the queue in order. Release does not reset held: later requests wait for another
            // call.
            auto job = std::move(jobs_.front());
            jobs_.pop_front();
            job();
        }
    }
    bool held = false;

private:
    AccountService& service_;
    std::deque<std::function<void()>> jobs_;
};

// Accounts and leaderboards through the messages, over a store in a file of the test's own.
class AccountMessagesTest : public RoomServerTest {
protected:
    // From here on the server goes by signed-in accounts; the fixture above, without this call,
    // goes by the id in hello.
    AccountMessagesTest() { server.SetAccounts(&queue); }
    // This runs before the members are destroyed, so the store still has its file open; POSIX
    // allows removing it then.
    ~AccountMessagesTest() override { std::filesystem::remove_all(dir); }

    // One board of five-shot ladder levels (at most 50), kept in the test's own file.
    static std::unique_ptr<AccountService> Service(const std::filesystem::path& dir) {
        // SQLite creates a missing database file but not a missing directory.
        std::filesystem::create_directories(dir);
        std::string error;
        auto store = SqliteAccountStore::Open((dir / "accounts.db").string(), error);
        EXPECT_TRUE(store) << error;
        const nlohmann::json levels = {{"Levels", {{{"TotalRound", 5}, {"targets", {{{"kind", "ring"}}}}}}}};
        return std::make_unique<AccountService>(
            std::move(store), *ScoreLimits::FromCatalogues(levels, {{"ladder", {"Levels"}}}, error), AccountRules{});
    }

    // A greeted connection signed in to a new account; its issued id and secret.
    std::pair<std::string, std::string> NewAccount(SessionId id, const std::string& name) {
        Connect(id, "");
        Send(id, SignInMsg{"", "", name, "pk"});
        const SignedInMsg* in = Last<SignedInMsg>(id);
        EXPECT_TRUE(in);
        // On failure the pair is empty instead of read through a null pointer, and the test goes
        // on; a caller that cannot go on without an account asserts on the id.
        return in ? std::pair{in->userId, in->secret} : std::pair<std::string, std::string>{};
    }
    // Asks for a challenge on the connection and answers it with secret.
    SignInMsg Proof(SessionId id, const std::string& userId, const std::string& secret,
                    const std::string& name = "") {
        // Only builds the sign-in and does not send it, so a test can keep the message and send it
        // from any connection. The answer is worked out from the secret and this connection's
        // newest nonce; the secret itself is not in the message.
        Send(id, RequestChallengeMsg{});
        const ChallengeMsg* challenge = Last<ChallengeMsg>(id);
        EXPECT_TRUE(challenge);
        return {userId, SignInProof::Answer(secret, challenge ? challenge->nonce : ""), name, ""};
    }
    // The counterpart of LastError for refused operations, with the same blindness to age: an
    // earlier failure is found until received is cleared.
    NetErrorCode LastFailure(SessionId id) const {
        auto* f = Last<OperationFailedMsg>(id);
        return f ? f->code : NetErrorCode{};
    }
    // A report of score on the ladder board, with a replay that makes it.
    static ReportScoreMsg Scored(int32_t score, const std::string& board = "ladder") {
        return {board, score, ReplayCodec::Encode(testing::ReplayScoring(score))};
    }

    // Process id and test name keep tests that run side by side from sharing a database.
    std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                ("stelmark-accounts-" + std::to_string(::getpid()) + "-" +
                                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // The order of these three matters: the service opens its file under dir, and the queue keeps
    // a reference to the service, so it must be built after it and go before it.
    std::unique_ptr<AccountService> service = Service(dir);
    ManualAccountQueue queue{*service};
};

TEST_F(AccountMessagesTest, ARecordedSignInIsWorthNothingOnAnotherConnectionOrTwice) {
    const auto [ann, secret] = NewAccount(1, "Ann");
    ASSERT_FALSE(ann.empty());
    Connect(2, "");
    const SignInMsg recorded = Proof(2, ann, secret, "Ann B");
    Send(2, recorded);
    ASSERT_TRUE(Last<SignedInMsg>(2));
    EXPECT_EQ(Last<SignedInMsg>(2)->userId, ann);
    EXPECT_EQ(Last<SignedInMsg>(2)->displayName, "Ann B");

    // Mallory saw it all go by: the same answer on her own connection, before and after asking for a
    // challenge of her own, and a second time on Ann's.
    Connect(3, "mallory");
    Send(3, recorded);
    EXPECT_EQ(LastFailure(3), NetErrorCode::SignInRefused);
    // The new challenge has a nonce of its own, so the answer made for session 2's nonce does not
    // fit it.
    Send(3, RequestChallengeMsg{});
    Send(3, recorded);
    EXPECT_EQ(LastFailure(3), NetErrorCode::SignInRefused);
    // 50 is within the board's range, so the refusal can only be for want of a sign-in.
    Send(3, Scored(50));
    EXPECT_EQ(LastFailure(3), NetErrorCode::NotSignedIn);
    EXPECT_FALSE(Last<ScoreReportedMsg>(3));
    output.received.clear();
    Send(2, recorded);
    EXPECT_EQ(LastFailure(2), NetErrorCode::SignInRefused) << "a challenge answers one sign-in";
    // The failed repeat did not sign the connection out. It is the account's first score, hence an
    // improvement.
    Send(2, Scored(40));
    ASSERT_TRUE(Last<ScoreReportedMsg>(2)) << "still signed in from before";
    EXPECT_TRUE(Last<ScoreReportedMsg>(2)->improved);
}

TEST_F(AccountMessagesTest, TheChatTakesOnlyTheIdOfTheAccountTheConnectionSignedInTo) {
    const std::string ann = NewAccount(1, "Ann").first;
    Connect(2, "");
    // Ann's id is public; without her secret it is not this connection's to chat as, nor is an id that
    // names no account.
    for (const std::string& claimed : {ann, std::string("Ann")}) {
        Send(2, ChatConnectMsg{"stelmark-chat", "1.0", claimed});
        EXPECT_EQ(LastError(2), NetErrorCode::NotAuthorized) << claimed;
        EXPECT_FALSE(Last<ChatConnectedMsg>(2)) << claimed;
    }
    Send(1, ChatConnectMsg{"stelmark-chat", "1.0", ann});
    ASSERT_TRUE(Last<ChatConnectedMsg>(1));

    // A signed-in sender chats as its own account, and its invitation reaches Ann under that id.
    const std::string bob = NewAccount(3, "Bob").first;
    Send(3, ChatConnectMsg{"stelmark-chat", "1.0", bob});
    ASSERT_TRUE(Last<ChatConnectedMsg>(3));
    Send(3, ChatSendPrivateMsg{ann, "INVITE_SEND;Room 4821;Join me!"});
    const ChatPrivateMessageMsg* got = Last<ChatPrivateMessageMsg>(1);
    ASSERT_TRUE(got);
    // The message names only a recipient and a text; the sender's id is filled in by the server
    // from the connection.
    EXPECT_EQ(got->sender, bob);
    Send(2, ChatSendPrivateMsg{ann, "INVITE_SEND;Room 1;from nobody"});
    EXPECT_EQ(LastError(2), NetErrorCode::NotAuthorized) << "no chat without its own id";
}

TEST_F(AccountMessagesTest, AReservedSeatIsKeptForTheSignedInAccountOfThatId) {
    const auto [friendId, secret] = NewAccount(1, "Friend");
    Connect(2, "host");
    // The seat is held for an account id. The host need not be signed in to make the room or to
    // reserve in it.
    CreateRoom(2, "Room 1", 2, {friendId});
    // Saying the id in hello takes no seat where accounts prove who is who.
    Connect(3, friendId);
    Send(3, JoinRoomMsg{"Room 1"});
    ASSERT_TRUE(Last<OperationFailedMsg>(3));
    EXPECT_EQ(Last<OperationFailedMsg>(3)->code, NetErrorCode::RoomFull);
    Send(1, JoinRoomMsg{"Room 1"});
    ASSERT_TRUE(Last<JoinedRoomMsg>(1)) << "the account's own connection";
    EXPECT_EQ(Last<JoinedRoomMsg>(1)->players.size(), 2u);
}

TEST_F(AccountMessagesTest, AnswersComeInTheOrderAskedAndAConnectionHoldsOnlySoManyWaiting) {
    const std::string ann = NewAccount(1, "Ann").first;
    // With the store held, the fetch, the two reports and the five fetches make eight waiting, and
    // the next is the ninth.
    queue.held = true;
    output.received.clear();
    Send(1, FetchLeaderboardMsg{"ladder", 0});
    Send(1, Scored(1, "nope"));
    Send(1, Scored(30));
    for (int i = 0; i < 5; ++i)
        Send(1, FetchLeaderboardMsg{"ladder", 1});
    EXPECT_TRUE(output.received[1].empty()) << "nothing answered before the store does";
    Send(1, FetchLeaderboardMsg{"ladder", 1});
    EXPECT_EQ(LastError(1), NetErrorCode::RateLimited) << "a ninth waiting is dropped";
    queue.Release();
    const auto& got = output.received[1];
    // The refusal of the ninth went out at once and so comes first, at index 0; the eight answers
    // follow in the order asked. The unknown board's failure keeps its place between its
    // neighbours.
    ASSERT_EQ(got.size(), 9u);
    EXPECT_TRUE(std::holds_alternative<LeaderboardMsg>(got[1]));
    EXPECT_TRUE(std::holds_alternative<OperationFailedMsg>(got[2]));
    EXPECT_TRUE(std::holds_alternative<ScoreReportedMsg>(got[3]));
    for (size_t i = 4; i < got.size(); ++i)
        EXPECT_TRUE(std::holds_alternative<LeaderboardMsg>(got[i])) << i;
    // An answer for a connection that went meanwhile goes nowhere.
    queue.held = true;
    Send(1, FetchLeaderboardMsg{"ladder", 1});
    // The request is already queued, so its answer is still produced on Release and has to be
    // discarded by the server: the count stays at 9.
    server.OnDisconnect(1);
    queue.Release();
    EXPECT_EQ(output.received[1].size(), 9u);
}

TEST_F(AccountMessagesTest, AFetchIsBoundedAndRankedBestFirstThenTheAskersOwnRank) {
    for (SessionId id = 1; id <= 4; ++id) {
        NewAccount(id, "p" + std::to_string(id));
        Send(id, Scored(static_cast<int32_t>(id * 10)));
    }
    Send(1, FetchLeaderboardMsg{"ladder", 3});
    const LeaderboardMsg* board = Last<LeaderboardMsg>(1);
    ASSERT_TRUE(board);
    // Three were asked for: 40, 30 and 20. The asker's 10 is fourth and comes as an extra row with
    // its true rank.
    ASSERT_EQ(board->rows.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(board->rows[i].rank, i + 1);
        EXPECT_EQ(board->rows[i].score, (4 - i) * 10);
    }
    EXPECT_EQ(board->rows[3].displayName, "p1") << "the asker's own, under the best";
    Send(4, FetchLeaderboardMsg{"ladder", 3});
    // Fetched again, since the earlier pointer belongs to session 1's messages.
    board = Last<LeaderboardMsg>(4);
    ASSERT_TRUE(board);
    EXPECT_EQ(board->rows.size(), 3u) << "one among the best has no row of its own";
}

TEST_F(RoomServerTest, WithoutAStoreAccountsAndLeaderboardsAreNotAvailable) {
    Connect(1, "a");
    // Each failure names its operation so the client can tell what failed; asking for a challenge
    // counts as part of signing in. The missing store is reported before the board or the empty
    // replay matters.
    const std::pair<ClientMessage, NetOperation> requests[] = {
        {SignInMsg{"", "", "Ann", ""}, NetOperation::SignIn},
        {RequestChallengeMsg{}, NetOperation::SignIn},
        {ReportScoreMsg{"versus", 10, {}}, NetOperation::ReportScore},
        {FetchLeaderboardMsg{"versus", 10}, NetOperation::FetchLeaderboard},
    };
    for (const auto& [request, operation] : requests) {
        output.received.clear();
        Send(1, request);
        const OperationFailedMsg* failed = Last<OperationFailedMsg>(1);
        ASSERT_TRUE(failed);
        EXPECT_EQ(failed->operation, operation);
        EXPECT_EQ(failed->code, NetErrorCode::GameServicesUnavailable);
    }
}

}  // namespace
}  // namespace stel

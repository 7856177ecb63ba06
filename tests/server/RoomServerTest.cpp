// The server's rules on sessions it drives directly, without a network: identity, seats, bounds,
// ownership and the guards against misbehaving clients.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <map>
#include <set>

#include "server/LeaderboardStore.h"
#include "server/RoomServer.h"
#include "services/net/MessageCodec.h"
#include "services/net/NetLimits.h"

namespace stel {
namespace {

class RecordingOutput : public IServerOutput {
public:
    std::map<SessionId, std::vector<ServerMessage>> received;
    std::set<SessionId> dropped;
    void Send(SessionId session, std::span<const uint8_t> bytes, NetChannel) override {
        auto m = DecodeServerMessage(bytes, nullptr);
        ASSERT_TRUE(m) << "the server sent an undecodable message";
        received[session].push_back(*m);
    }
    void Drop(SessionId session) override { dropped.insert(session); }
};

class RoomServerTest : public ::testing::Test {
protected:
    RoomServerTest() : server(Options(), output) {}
    static ServerOptions Options() {
        ServerOptions o;
        o.maxRooms = 3;
        o.messagesPerSecond = 10;
        o.messageBurst = 20;
        return o;
    }

    void Connect(SessionId id, const std::string& userId) {
        server.OnConnect(id, now);
        Send(id, HelloMsg{NetLimits::kProtocolVersion, "1.0", userId, userId});
    }
    void Send(SessionId id, const ClientMessage& m) { server.OnPacket(id, EncodeMessage(m), now); }
    template <class M>
    const M* Last(SessionId id) const {
        auto it = output.received.find(id);
        if (it == output.received.end()) return nullptr;
        for (auto m = it->second.rbegin(); m != it->second.rend(); ++m)
            if (auto p = std::get_if<M>(&*m)) return p;
        return nullptr;
    }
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

    RecordingOutput output;
    RoomServer server;
    double now = 0;
};

TEST_F(RoomServerTest, AReservedSeatIsKeptForItsUser) {
    Connect(1, "host");
    Connect(2, "stranger");
    Connect(3, "friend");
    CreateRoom(1, "Room 1", 2, {"friend"});
    Send(2, JoinRoomMsg{"Room 1"});
    ASSERT_TRUE(Last<OperationFailedMsg>(2));
    EXPECT_EQ(Last<OperationFailedMsg>(2)->code, NetErrorCode::RoomFull);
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
    Send(1, LeaveRoomMsg{});
    ASSERT_TRUE(Last<MasterSwitchedMsg>(3));
    EXPECT_EQ(Last<MasterSwitchedMsg>(3)->masterActor, 2);
    server.OnDisconnect(2);
    EXPECT_EQ(Last<MasterSwitchedMsg>(3)->masterActor, 3);
    EXPECT_EQ(server.RoomCount(), 1u);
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
    Send(1, InstantiateMsg{1001, "Shooter", {}, {}, 0});
    ASSERT_TRUE(Last<ObjectInstantiatedMsg>(2));
    Send(2, StateUpdateMsg{1001, {NetVector3{}}});
    EXPECT_EQ(LastError(2), NetErrorCode::NotAuthorized);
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
    for (int i = 0; i < 32; ++i)
        full["k" + std::to_string(i)] = int32_t{i};
    Send(1, SetPlayerPropertiesMsg{1, full});
    Send(1, SetRoomPropertiesMsg{full});
    const std::vector<Case> cases{
        {"33rd player property", SetPlayerPropertiesMsg{1, {{"extra", true}}}, NetErrorCode::OverLimit},
        {"33rd room property", SetRoomPropertiesMsg{{{"extra", true}}}, NetErrorCode::OverLimit},
        {"another player's property", SetPlayerPropertiesMsg{2, {{"k0", true}}}, NetErrorCode::NotAuthorized},
        {"unknown call target", RpcMsg{1001, "m", static_cast<RpcTarget>(7), {}}, NetErrorCode::BadMessage},
        {"control characters in a nickname", SetNicknameMsg{"a\nb"}, NetErrorCode::BadMessage},
    };
    for (const Case& c : cases) {
        size_t before = output.received[1].size();
        Send(1, c.message);
        EXPECT_EQ(LastError(1), c.code) << c.name;
        EXPECT_EQ(output.received[1].size(), before + 1) << c.name << ": only the error went out";
    }
}

// Two players who searched at once each made a waiting room of their tier: the younger room's player, who
// looks again from it, moves into the older one, whose player finds nothing older and stays. A room of two
// looks no further, and a room of another tier is no match.
TEST_F(RoomServerTest, AWaitingRoomsPlayerMovesIntoAnOlderWaitingRoomOfItsTier) {
    for (SessionId id : {1u, 2u, 3u, 4u})
        Connect(id, "p" + std::to_string(id));
    auto quick = [this](SessionId id, const std::string& name, int32_t tier) {
        RoomOptions options;
        options.maxPlayers = 2;
        options.customProperties = {{"gameType", tier}};
        Send(id, CreateRoomMsg{name, options, {}});
        ASSERT_TRUE(Last<JoinedRoomMsg>(id)) << name;
    };
    const JoinRandomRoomMsg look{{{"gameType", int32_t{1}}}, 2};
    quick(3, "Room 1000", 2);  // older, but of another tier
    quick(1, "Room 4821", 1);
    quick(2, "Room 5010", 1);
    output.received.clear();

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
    EXPECT_EQ(server.RoomCount(), 2u) << "the mover's own room is gone";

    Send(4, JoinRoomMsg{"Room 1000"});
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
        EXPECT_EQ(Last<RoomPropertiesChangedMsg>(1) != nullptr, c.accepted) << c.name;
        EXPECT_EQ(LastError(2), c.accepted ? NetErrorCode{} : NetErrorCode::NotMasterClient) << c.name;
        // The master client writes any of them.
        Send(1, SetRoomPropertiesMsg{c.changes});
        EXPECT_TRUE(Last<RoomPropertiesChangedMsg>(2)) << c.name;
    }
    output.received.clear();
    Send(2, SetRoomFlagsMsg{false, false});
    EXPECT_EQ(LastError(2), NetErrorCode::NotMasterClient);
    EXPECT_FALSE(Last<RoomFlagsChangedMsg>(1));
    Send(1, SetRoomFlagsMsg{false, false});
    EXPECT_TRUE(Last<RoomFlagsChangedMsg>(2));
}

TEST_F(RoomServerTest, TheRoomCountIsBounded) {
    for (SessionId id = 1; id <= 4; ++id) {
        Connect(id, "p" + std::to_string(id));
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
    ASSERT_TRUE(Last<RefusedMsg>(2));
    EXPECT_EQ(Last<RefusedMsg>(2)->code, NetErrorCode::UserIdInUse);
    EXPECT_TRUE(output.dropped.count(2));

    server.OnConnect(3, now);
    Send(3, JoinLobbyMsg{});  // before hello
    EXPECT_TRUE(output.dropped.count(3));

    server.OnConnect(4, now);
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
    server.OnPacket(1, std::vector<uint8_t>{0xee}, now);
    EXPECT_TRUE(output.dropped.count(1));

    Connect(2, "flood");
    for (int i = 0; i < 30; ++i)
        Send(2, TimeRequestMsg{0});  // a burst of 20, then 11 over
    EXPECT_FALSE(output.dropped.count(2)) << "over the rate, messages are dropped first";
    EXPECT_EQ(LastError(2), NetErrorCode::RateLimited);
    for (int i = 0; i < 10; ++i)
        Send(2, TimeRequestMsg{0});
    EXPECT_TRUE(output.dropped.count(2));

    Connect(3, "polite");
    for (int i = 0; i < 100; ++i, now += 0.2)
        Send(3, TimeRequestMsg{0});
    EXPECT_FALSE(output.dropped.count(3));
}

// Accounts and leaderboards through the messages, over a store in a file of the test's own.
class AccountMessagesTest : public RoomServerTest {
protected:
    AccountMessagesTest() {
        std::filesystem::create_directories(dir);
        std::string error;
        store = LeaderboardStore::Open((dir / "accounts.db").string(), error);
        server.SetAccounts(store.get());
    }
    ~AccountMessagesTest() override { std::filesystem::remove_all(dir); }

    // A greeted connection signed in to a new account; its issued id and secret.
    IssuedAccount NewAccount(SessionId id, const std::string& name) {
        Connect(id, "");
        Send(id, SignInMsg{"", "", name, "pk"});
        const SignedInMsg* in = Last<SignedInMsg>(id);
        EXPECT_TRUE(in);
        return in ? IssuedAccount{in->userId, in->secret} : IssuedAccount{};
    }
    NetErrorCode LastFailure(SessionId id) const {
        auto* f = Last<OperationFailedMsg>(id);
        return f ? f->code : NetErrorCode{};
    }

    std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                ("stelmark-accounts-" + std::to_string(::getpid()) + "-" +
                                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::unique_ptr<LeaderboardStore> store;
};

TEST_F(AccountMessagesTest, OnlyTheIssuedSecretSignsInAndAReportCountsForTheSignedInAccount) {
    const IssuedAccount ann = NewAccount(1, "Ann");
    ASSERT_FALSE(ann.userId.empty());
    ASSERT_FALSE(ann.secret.empty());
    // Another connection knows Ann's id, which is public, but not her secret.
    Connect(2, "mallory");
    for (const std::string& guess : {std::string(), std::string("wrong"), ann.userId}) {
        Send(2, SignInMsg{ann.userId, guess, "Mallory", "us"});
        EXPECT_EQ(LastFailure(2), NetErrorCode::SignInRefused) << guess;
    }
    Send(2, ReportScoreMsg{"versus", 999});
    EXPECT_EQ(LastFailure(2), NetErrorCode::NotSignedIn);
    EXPECT_FALSE(Last<ScoreReportedMsg>(2));

    // Ann again, from a second connection: the secret is never told twice; her new name is taken.
    Connect(3, "");
    Send(3, SignInMsg{ann.userId, ann.secret, "Ann B", "nz"});
    ASSERT_TRUE(Last<SignedInMsg>(3));
    EXPECT_EQ(Last<SignedInMsg>(3)->userId, ann.userId);
    EXPECT_TRUE(Last<SignedInMsg>(3)->secret.empty());
    Send(3, ReportScoreMsg{"versus", 40});
    ASSERT_TRUE(Last<ScoreReportedMsg>(3));
    EXPECT_TRUE(Last<ScoreReportedMsg>(3)->improved);
    Send(3, ReportScoreMsg{"versus", 30});
    EXPECT_FALSE(Last<ScoreReportedMsg>(3)->improved);

    // Anyone may read a board, signed in or not.
    Send(2, FetchLeaderboardMsg{"versus", 0});
    const LeaderboardMsg* board = Last<LeaderboardMsg>(2);
    ASSERT_TRUE(board);
    ASSERT_EQ(board->rows.size(), 1u);
    EXPECT_EQ(board->rows[0].rank, 1);
    EXPECT_EQ(board->rows[0].userId, ann.userId);
    EXPECT_EQ(board->rows[0].displayName, "Ann B");
    EXPECT_EQ(board->rows[0].countryCode, "nz");
    EXPECT_EQ(board->rows[0].score, 40);
}

TEST_F(AccountMessagesTest, TheChatTakesOnlyTheIdOfTheAccountTheConnectionSignedInTo) {
    const IssuedAccount ann = NewAccount(1, "Ann");
    Connect(2, "");
    // Ann's id is public; without her secret it is not this connection's to chat as, nor is an id that
    // names no account.
    for (const std::string& claimed : {ann.userId, std::string("Ann")}) {
        Send(2, ChatConnectMsg{"stelmark-chat", "1.0", claimed});
        EXPECT_EQ(LastError(2), NetErrorCode::NotAuthorized) << claimed;
        EXPECT_FALSE(Last<ChatConnectedMsg>(2)) << claimed;
    }
    Send(1, ChatConnectMsg{"stelmark-chat", "1.0", ann.userId});
    ASSERT_TRUE(Last<ChatConnectedMsg>(1));

    // A signed-in sender chats as its own account, and its invitation reaches Ann under that id.
    const IssuedAccount bob = NewAccount(3, "Bob");
    Send(3, ChatConnectMsg{"stelmark-chat", "1.0", bob.userId});
    ASSERT_TRUE(Last<ChatConnectedMsg>(3));
    Send(3, ChatSendPrivateMsg{ann.userId, "INVITE_SEND;Room 4821;Join me!"});
    const ChatPrivateMessageMsg* got = Last<ChatPrivateMessageMsg>(1);
    ASSERT_TRUE(got);
    EXPECT_EQ(got->sender, bob.userId);
    Send(2, ChatSendPrivateMsg{ann.userId, "INVITE_SEND;Room 1;from nobody"});
    EXPECT_EQ(LastError(2), NetErrorCode::NotAuthorized) << "no chat without its own id";
}

TEST_F(AccountMessagesTest, BadOrOversizedReportsAreRefusedWithTheirCodeAndKeepNothing) {
    NewAccount(1, "Ann");
    struct Case {
        std::string board;
        int32_t score;
        NetErrorCode code;
    };
    const Case cases[] = {
        {"", 10, NetErrorCode::BadLeaderboard},
        {"versus'; DROP TABLE scores; --", 10, NetErrorCode::BadLeaderboard},
        {"versus", -1, NetErrorCode::ScoreOutOfRange},
        {"versus", static_cast<int32_t>(LeaderboardStore::kMaxScore + 1), NetErrorCode::ScoreOutOfRange},
    };
    for (const Case& c : cases) {
        Send(1, ReportScoreMsg{c.board, c.score});
        EXPECT_EQ(LastFailure(1), c.code) << c.board << " " << c.score;
        EXPECT_EQ(Last<OperationFailedMsg>(1)->operation, NetOperation::ReportScore);
    }
    // A board name over the wire's bound never decodes.
    Send(1, ReportScoreMsg{std::string(NetLimits::kMaxNameLength + 1, 'a'), 10});
    EXPECT_EQ(LastError(1), NetErrorCode::BadMessage);
    EXPECT_FALSE(Last<ScoreReportedMsg>(1));
    EXPECT_TRUE(store->Top("versus", 10).empty());
    Send(1, FetchLeaderboardMsg{"bad board", 10});
    EXPECT_EQ(LastFailure(1), NetErrorCode::BadLeaderboard);
}

TEST_F(AccountMessagesTest, AFetchIsBoundedAndRankedBestFirst) {
    for (SessionId id = 1; id <= 4; ++id) {
        NewAccount(id, "p" + std::to_string(id));
        Send(id, ReportScoreMsg{"rush", static_cast<int32_t>(id * 10)});
    }
    Send(1, FetchLeaderboardMsg{"rush", 3});
    const LeaderboardMsg* board = Last<LeaderboardMsg>(1);
    ASSERT_TRUE(board);
    ASSERT_EQ(board->rows.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(board->rows[i].rank, i + 1);
        EXPECT_EQ(board->rows[i].score, (4 - i) * 10);
    }
}

TEST_F(RoomServerTest, WithoutAStoreAccountsAndLeaderboardsAreNotAvailable) {
    Connect(1, "a");
    const std::pair<ClientMessage, NetOperation> requests[] = {
        {SignInMsg{"", "", "Ann", ""}, NetOperation::SignIn},
        {ReportScoreMsg{"versus", 10}, NetOperation::ReportScore},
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

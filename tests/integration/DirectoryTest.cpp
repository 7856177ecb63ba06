// Three server processes behind one Redis serve one player base: quick match and join by name reach the
// rooms of every process, a room name is hosted and a user id signed in once, a killed process leaves
// the directory within the expiry, and Redis going away leaves each process serving its own rooms. An
// entry planted in Redis that is not sound sends nobody anywhere, and a directory with a password takes
// only the servers that give it.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "services/net/WireWriter.h"
#include "tests/integration/RedisProcess.h"
#include "tests/integration/ServerProcess.h"
#include "tests/integration/TestClient.h"

namespace stel {
namespace {

constexpr auto kExpiry = std::chrono::seconds(2);

class DirectoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!RedisProcess::Available()) {
            if (RedisProcess::Required()) FAIL() << "redis-server is missing; scripts/setup installs it";
            GTEST_SKIP() << "no redis-server here";
        }
        redis = std::make_unique<RedisProcess>();
        ASSERT_TRUE(redis->Running()) << "redis-server did not start";
        for (auto& server : servers) {
            server = std::make_unique<ServerProcess>(std::vector<std::string>{
                "--directory", redis->Address(), "--directory-ttl", std::to_string(kExpiry.count())});
            ASSERT_TRUE(server->Started()) << "stelmark-server did not start";
        }
    }

    std::unique_ptr<TestClient> Connected(const std::string& name, int server) {
        return ConnectedTo(name, servers[server]->Port());
    }
    static std::unique_ptr<TestClient> ConnectedTo(const std::string& name, uint16_t port) {
        auto c = std::make_unique<TestClient>(name, port);
        EXPECT_TRUE(c->client.ConnectUsingSettings());
        TestClient* raw = c.get();
        EXPECT_TRUE(PumpUntil({raw}, [raw] { return raw->client.IsConnectedAndReady(); })) << name;
        return c;
    }

    static RoomOptions TwoPlayers(int32_t gameType) {
        RoomOptions options;
        options.maxPlayers = 2;
        options.customProperties = {{"gameType", gameType}};
        options.lobbyProperties = {"gameType"};
        return options;
    }

    static void Create(TestClient& c, const std::string& room, int32_t gameType = 1) {
        ASSERT_TRUE(c.client.CreateRoom(room, TwoPlayers(gameType)));
        ASSERT_TRUE(PumpUntil({&c}, [&] { return c.client.InRoom(); })) << c.log.back();
    }

    // b joins a's room by name, from whichever process it reached.
    static void JoinByName(TestClient& a, TestClient& b, const std::string& room) {
        ASSERT_TRUE(b.client.JoinRoom(room));
        ASSERT_TRUE(PumpUntil({&a, &b}, [&] {
            return b.client.InRoom() && a.client.PlayerList().size() == 2;
        })) << ::testing::PrintToString(b.log);
        EXPECT_EQ(b.client.CurrentRoom()->name, room);
    }

    // A room entry as anyone who reaches Redis could write it: by default well formed, open for quick
    // match at tier 1, and served at an address of nobody's.
    struct Entry {
        std::string name;
        std::string server = "10.9.9.9:27115";
        std::string host = "10.9.9.9";
        std::string port = "27115";
        double created = 1;
        std::string listedAs;  // the name inside its listing; empty: its own
    };
    void Plant(const Entry& e) {
        RoomInfo listing{e.listedAs.empty() ? e.name : e.listedAs, 1, 2, true, true, false, {{"gameType", int32_t{1}}}};
        PropertyTable properties{{"gameType", int32_t{1}}};
        WireWriter writer;
        listing.Fields(writer);
        writer.Table(properties);
        writer.F64(e.created);
        const std::vector<uint8_t> bytes = writer.Take();
        const std::string info(bytes.begin(), bytes.end());
        ASSERT_TRUE(redis->Command({"HSET", "stelmark:room:" + e.name, "server", e.server, "host", e.host, "port",
                                    e.port, "info", info, "gameType", "1", "players", "1"}));
        for (const char* set : {"stelmark:rooms", "stelmark:open"})
            ASSERT_TRUE(redis->Command({"ZADD", set, "1", e.name}));
    }

    static void ExpectRelay(TestClient& from, TestClient& to) {
        to.log.clear();
        ASSERT_TRUE(from.client.SendRpc(1001, "RPCTakeShot", RpcTarget::Others, {int32_t{7}}));
        ASSERT_TRUE(PumpUntil({&from, &to}, [&] { return !to.log.empty(); }));
        EXPECT_EQ(to.log[0], "rpc RPCTakeShot from " + std::to_string(from.Actor()) + " 7");
    }

    std::unique_ptr<RedisProcess> redis;
    std::unique_ptr<ServerProcess> servers[3];
};

TEST_F(DirectoryTest, QuickMatchAndJoinByNameReachRoomsOfOtherProcesses) {
    auto a = Connected("a", 0), b = Connected("b", 1), c = Connected("c", 2), d = Connected("d", 0);
    ASSERT_TRUE(a->client.JoinRandomRoom({{"gameType", int32_t{1}}}, 2));
    ASSERT_TRUE(PumpUntil({a.get()}, [&] { return a->Has("random failed 12"); }));
    Create(*a, "Quick-1");

    // b's lobby on another process lists the room, and b's quick match lands in it.
    ASSERT_TRUE(b->client.JoinLobby());
    ASSERT_TRUE(PumpUntil({a.get(), b.get()}, [&] {
        return std::any_of(b->log.begin(), b->log.end(),
                           [](const std::string& l) { return l.find("Quick-1(1)") != std::string::npos; });
    }));
    ASSERT_TRUE(b->client.JoinRandomRoom({{"gameType", int32_t{1}}}, 2));
    ASSERT_TRUE(PumpUntil({a.get(), b.get()}, [&] { return b->client.InRoom() && a->Has("entered 2"); }));
    EXPECT_EQ(b->client.CurrentRoom()->name, "Quick-1");
    ExpectRelay(*a, *b);
    ExpectRelay(*b, *a);

    // A room on the third process, joined by name from the first.
    Create(*c, "Named-7");
    JoinByName(*c, *d, "Named-7");
    ExpectRelay(*d, *c);
}

TEST_F(DirectoryTest, PlantedAndMalformedEntriesSendNobodyAnywhere) {
    const std::string self = "127.0.0.1:" + std::to_string(servers[0]->Port());
    Plant({"Itself", self, "127.0.0.1", std::to_string(servers[0]->Port()), 1, ""});
    Plant({"LongHost", "x:1", std::string(300, 'h'), "27115", 1, ""});
    Plant({"NoHost", "x:1", "not a host!", "27115", 1, ""});
    Plant({"WrappingPort", "x:1", "10.9.9.9", "99999", 1, ""});
    Plant({"NoPort", "x:1", "10.9.9.9", "27115abc", 1, ""});
    Plant({"NotATime", "x:1", "10.9.9.9", "27115", std::nan(""), ""});
    Plant({"Borrowed", "x:1", "10.9.9.9", "27115", 1, "Someone Else"});
    auto a = Connected("a", 0), b = Connected("b", 1);
    for (const char* room : {"Itself", "LongHost", "NoHost", "WrappingPort", "NoPort", "NotATime", "Borrowed"}) {
        ASSERT_TRUE(a->client.JoinRoom(room));
        EXPECT_TRUE(PumpUntil({a.get()}, [&] { return a->Has("join failed 9"); })) << room;
        a->log.clear();
    }
    ASSERT_TRUE(a->client.JoinRandomRoom({{"gameType", int32_t{1}}}, 2));
    EXPECT_TRUE(PumpUntil({a.get()}, [&] { return a->Has("random failed 12"); })) << "none is a match";

    // A real room of another process is still found, and the lobby lists it alone.
    Create(*b, "Real");
    ASSERT_TRUE(a->client.JoinLobby());
    ASSERT_TRUE(PumpUntil({a.get(), b.get()}, [&] {
        return std::any_of(a->log.begin(), a->log.end(),
                           [](const std::string& l) { return l.find("Real(1)") != std::string::npos; });
    }));
    for (const std::string& line : a->log)
        for (const char* planted : {"LongHost", "NoHost", "WrappingPort", "NoPort", "NotATime", "Borrowed"})
            EXPECT_EQ(line.find(planted), std::string::npos) << line;
    ASSERT_TRUE(a->client.JoinRandomRoom({{"gameType", int32_t{1}}}, 2));
    ASSERT_TRUE(PumpUntil({a.get(), b.get()}, [&] { return a->client.InRoom(); }));
    EXPECT_EQ(a->client.CurrentRoom()->name, "Real");
}

TEST_F(DirectoryTest, ADirectoryWithAPasswordTakesTheServersThatGiveIt) {
    RedisProcess locked("open sesame");
    ASSERT_TRUE(locked.Running());
    auto start = [&](const std::string& address) {
        return std::make_unique<ServerProcess>(std::vector<std::string>{"--directory", address});
    };
    auto first = start(locked.Address()), second = start(locked.Address());
    auto alone = start("redis://:wrong@127.0.0.1:" + std::to_string(locked.Port()));
    for (auto* server : {first.get(), second.get(), alone.get()})
        ASSERT_TRUE(server->Started());
    auto a = ConnectedTo("a", first->Port()), b = ConnectedTo("b", second->Port());
    Create(*a, "Shared");
    JoinByName(*a, *b, "Shared");
    EXPECT_TRUE(locked.HasKey("stelmark:room:Shared"));
    // Without the password a server serves alone: a chosen name cannot be checked, a made-up one is
    // never registered.
    auto c = ConnectedTo("c", alone->Port());
    ASSERT_TRUE(c->client.CreateRoom("Unshared", TwoPlayers(1)));
    ASSERT_TRUE(PumpUntil({c.get()}, [&] { return c->Has("create failed 19"); }));
    Create(*c, "");
    const std::string unshared = c->client.CurrentRoom()->name;
    EXPECT_FALSE(PumpUntil(
        {c.get()}, [&] { return locked.HasKey("stelmark:room:" + unshared); }, std::chrono::seconds(1)));
}

// Two quick matches that each made a waiting room, on two processes: the younger room's player looks again
// and is sent on into the older room, whose player finds nothing older and stays; both are in one room.
TEST_F(DirectoryTest, AWaitingRoomsPlayerMovesIntoAnOlderWaitingRoomOfAnotherProcess) {
    auto a = Connected("a", 0), b = Connected("b", 1);
    Create(*a, "Quick-A");
    Create(*b, "Quick-B");
    const PropertyTable tier{{"gameType", int32_t{1}}};
    // The shared directory hears of a's room within a moment; until then b's look finds nothing older.
    auto lastLook = std::chrono::steady_clock::now() - std::chrono::seconds(1);
    ASSERT_TRUE(PumpUntil({a.get(), b.get()}, [&] {
        if (b->client.InRoom() && b->client.CurrentRoom()->name == "Quick-A") return true;
        if (b->client.InRoom() &&
            std::chrono::steady_clock::now() - lastLook > std::chrono::milliseconds(200)) {
            lastLook = std::chrono::steady_clock::now();
            b->client.LookForOlderRoom(tier, 2);
        }
        return false;
    })) << ::testing::PrintToString(b->log);
    ASSERT_TRUE(PumpUntil({a.get(), b.get()}, [&] { return a->Has("entered 2"); }));
    a->log.clear();
    ASSERT_TRUE(a->client.LookForOlderRoom(tier, 2));
    ASSERT_TRUE(PumpUntil({a.get(), b.get()}, [&] { return a->Has("random failed 14"); }))
        << "a room of two looks no further: " << ::testing::PrintToString(a->log);
    EXPECT_EQ(a->client.CurrentRoom()->name, "Quick-A");
    ExpectRelay(*b, *a);
}

TEST_F(DirectoryTest, TwoProcessesNeverHostOneRoomName) {
    auto a = Connected("a", 0), b = Connected("b", 1);
    Create(*a, "Same");
    ASSERT_TRUE(b->client.CreateRoom("Same", TwoPlayers(1)));
    ASSERT_TRUE(PumpUntil({b.get()}, [&] { return b->Has("create failed 8"); }));
    // Once the first room is gone the name is free again.
    ASSERT_TRUE(a->client.LeaveRoom());
    ASSERT_TRUE(PumpUntil({a.get()}, [&] { return a->Has("left"); }));
    Create(*b, "Same");
}

TEST_F(DirectoryTest, AUserIdIsSignedInOnOneProcessAtATime) {
    auto first = Connected("same", 0);
    TestClient second("same", servers[1]->Port());
    ASSERT_TRUE(second.client.ConnectUsingSettings());
    ASSERT_TRUE(PumpUntil({first.get(), &second}, [&] { return !second.log.empty(); }));
    EXPECT_EQ(second.log, (std::vector<std::string>{"disconnected 4"}));
    EXPECT_EQ(second.client.LastDisconnectReason(), "user id same is in use");

    // Free on every process once its client has gone, and sent between processes with its client.
    first->client.Disconnect();
    ASSERT_TRUE(PumpUntil({first.get()}, [&] { return !redis->HasKey("stelmark:user:same"); }));
    auto again = Connected("same", 1), host = Connected("host", 2);
    Create(*host, "Across");
    JoinByName(*host, *again, "Across");
    EXPECT_TRUE(redis->HasKey("stelmark:user:same"));
    TestClient third("same", servers[0]->Port());
    ASSERT_TRUE(third.client.ConnectUsingSettings());
    ASSERT_TRUE(PumpUntil({again.get(), host.get(), &third}, [&] { return !third.log.empty(); }));
    EXPECT_EQ(third.client.LastDisconnectReason(), "user id same is in use");
}

TEST_F(DirectoryTest, AKilledProcessIsOutOfTheDirectoryWithinTheExpiry) {
    auto a = Connected("a", 0), b = Connected("b", 1);
    Create(*a, "Ghost");
    ASSERT_TRUE(redis->HasKey("stelmark:room:Ghost"));
    servers[0]->Kill();
    EXPECT_TRUE(PumpUntil(
        {b.get()}, [&] { return !redis->HasKey("stelmark:room:Ghost"); }, kExpiry + std::chrono::seconds(1)));
    ASSERT_TRUE(b->client.JoinRoom("Ghost"));
    ASSERT_TRUE(PumpUntil({b.get()}, [&] { return b->Has("join failed 9"); }));
}

TEST_F(DirectoryTest, ADrainingProcessLeavesTheDirectoryAtOnceWhileItsMatchesRun) {
    auto a = Connected("a", 0), b = Connected("b", 0), c = Connected("c", 1);
    Create(*a, "Last");
    JoinByName(*a, *b, "Last");
    servers[0]->Terminate();
    // Well before the entry would expire.
    EXPECT_TRUE(PumpUntil(
        {a.get(), b.get()}, [&] { return !redis->HasKey("stelmark:room:Last"); },
        std::chrono::milliseconds(1000)));
    ExpectRelay(*a, *b);
    ASSERT_TRUE(c->client.JoinRoom("Last"));
    ASSERT_TRUE(PumpUntil({c.get()}, [&] { return c->Has("join failed 9"); }));
}

TEST_F(DirectoryTest, WithRedisAwayEachProcessServesItsOwnRoomsAndRegistersThemWhenItIsBack) {
    auto a = Connected("a", 0), b = Connected("b", 0), c = Connected("c", 0), d = Connected("d", 1);
    Create(*a, "Kept");
    JoinByName(*a, *b, "Kept");
    redis->Stop();

    ExpectRelay(*a, *b);
    // A chosen name cannot be checked against the other processes now; a made-up one is unique anyway.
    ASSERT_TRUE(c->client.CreateRoom("Unchecked", TwoPlayers(1)));
    ASSERT_TRUE(PumpUntil({c.get()}, [&] { return c->Has("create failed 19"); }));
    Create(*c, "");
    std::string unnamed = c->client.CurrentRoom()->name;

    ASSERT_TRUE(redis->Start());
    EXPECT_TRUE(PumpUntil({a.get(), b.get(), c.get(), d.get()}, [&] {
        return redis->HasKey("stelmark:room:Kept") && redis->HasKey("stelmark:room:" + unnamed);
    }));
    JoinByName(*c, *d, unnamed);
    ExpectRelay(*a, *b);
}

}  // namespace
}  // namespace stel

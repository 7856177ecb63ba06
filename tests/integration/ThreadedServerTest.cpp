// A server of several network threads: the kernel spreads the clients over the threads, and a room's
// two clients still meet and relay, whichever threads they reached.
#include <gtest/gtest.h>

#include <memory>

#include "services/net/NetLimits.h"
#include "tests/integration/RawClient.h"
#include "tests/integration/ServerProcess.h"
#include "tests/integration/TestClient.h"

namespace stel {
namespace {

constexpr int kRooms = 6;

class ThreadedServerTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(server.Started()) << "stelmark-server did not start"; }

    std::vector<std::unique_ptr<TestClient>> ConnectMany(const std::string& prefix, int count) {
        std::vector<std::unique_ptr<TestClient>> clients;
        std::vector<TestClient*> raw;
        for (int i = 0; i < count; ++i) {
            clients.push_back(std::make_unique<TestClient>(prefix + std::to_string(i), server.Port()));
            EXPECT_TRUE(clients.back()->client.ConnectUsingSettings());
            raw.push_back(clients.back().get());
        }
        EXPECT_TRUE(PumpUntil(raw, [&] {
            return std::all_of(raw.begin(), raw.end(),
                               [](TestClient* c) { return c->client.IsConnectedAndReady(); });
        }));
        return clients;
    }

    static std::vector<TestClient*> All(const std::vector<std::unique_ptr<TestClient>>& a,
                                        const std::vector<std::unique_ptr<TestClient>>& b) {
        std::vector<TestClient*> all;
        for (const auto* side : {&a, &b})
            for (const auto& c : *side)
                all.push_back(c.get());
        return all;
    }

    static RoomOptions TwoPlayers(int32_t gameType) {
        RoomOptions options;
        options.maxPlayers = 2;
        options.customProperties = {{"gameType", gameType}};
        options.lobbyProperties = {"gameType"};
        return options;
    }

    // Hosts create a room each; guests join half by name and half at random, each room's game type
    // its own so a random join has one room to find.
    void PairUp(std::vector<std::unique_ptr<TestClient>>& hosts,
                std::vector<std::unique_ptr<TestClient>>& guests) {
        std::vector<TestClient*> all = All(hosts, guests);
        for (int r = 0; r < kRooms; ++r)
            ASSERT_TRUE(hosts[r]->client.CreateRoom("Room " + std::to_string(r), TwoPlayers(r)));
        ASSERT_TRUE(PumpUntil(all, [&] {
            return std::all_of(hosts.begin(), hosts.end(), [](auto& h) { return h->client.InRoom(); });
        }));
        for (int r = 0; r < kRooms; ++r)
            ASSERT_TRUE(r % 2 ? guests[r]->client.JoinRoom("Room " + std::to_string(r))
                              : guests[r]->client.JoinRandomRoom({{"gameType", int32_t{r}}}, 2));
        ASSERT_TRUE(PumpUntil(all, [&] {
            for (int r = 0; r < kRooms; ++r)
                if (!guests[r]->client.InRoom() || hosts[r]->client.PlayerList().size() != 2) return false;
            return true;
        }));
        for (int r = 0; r < kRooms; ++r)
            EXPECT_EQ(guests[r]->client.CurrentRoom()->name, "Room " + std::to_string(r));
    }

    // Every host calls its guest and every guest answers; each call arrives once, from the partner.
    void ExpectRelayEveryRoom(std::vector<std::unique_ptr<TestClient>>& hosts,
                              std::vector<std::unique_ptr<TestClient>>& guests) {
        std::vector<TestClient*> all = All(hosts, guests);
        for (auto* c : all)
            c->log.clear();
        for (int r = 0; r < kRooms; ++r) {
            ASSERT_TRUE(hosts[r]->client.SendRpc(1001, "RPCTakeShot", RpcTarget::Others, {int32_t{r}}));
            ASSERT_TRUE(guests[r]->client.SendRpc(2001, "RPCTakeShot", RpcTarget::Others, {int32_t{r}}));
        }
        ASSERT_TRUE(PumpUntil(all, [&] {
            return std::all_of(all.begin(), all.end(), [](TestClient* c) { return c->log.size() == 1; });
        }));
        for (int r = 0; r < kRooms; ++r) {
            EXPECT_EQ(guests[r]->log[0], "rpc RPCTakeShot from 1 " + std::to_string(r));
            EXPECT_EQ(hosts[r]->log[0], "rpc RPCTakeShot from 2 " + std::to_string(r));
        }
    }

    // A low message rate, so that a flood is far over it however slowly this machine delivers it.
    ServerProcess server{{"--threads", "4", "--max-rate", "20"}};
};

TEST_F(ThreadedServerTest, RoomsPairAndRelayWhicheverThreadsTheirClientsReached) {
    auto hosts = ConnectMany("host", kRooms), guests = ConnectMany("guest", kRooms);
    PairUp(hosts, guests);
    ExpectRelayEveryRoom(hosts, guests);
}

TEST_F(ThreadedServerTest, FloodingAndGarbageClientsAreDroppedWithoutHurtingTheOtherRooms) {
    auto hosts = ConnectMany("host", kRooms), guests = ConnectMany("guest", kRooms);
    PairUp(hosts, guests);
    // Several of each, so that every thread is likely to hold one.
    std::vector<std::unique_ptr<RawClient>> floods, garbage;
    for (int i = 0; i < 4; ++i) {
        floods.push_back(std::make_unique<RawClient>(server.Port()));
        garbage.push_back(std::make_unique<RawClient>(server.Port()));
    }
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(floods[i]->WaitConnected() && garbage[i]->WaitConnected());
        floods[i]->Send(HelloMsg{NetLimits::kProtocolVersion, "1.0", "flood" + std::to_string(i), "f"});
        for (int k = 0; k < 2000; ++k)
            floods[i]->Send(TimeRequestMsg{0});
        garbage[i]->Send(HelloMsg{NetLimits::kProtocolVersion, "1.0", "garbage" + std::to_string(i), "g"});
        for (int k = 0; k < 20; ++k)
            garbage[i]->SendBytes({0xff, 0x01, 0x02});
    }
    // All of them at once, as their threads see them.
    auto allDropped = [&] {
        for (int i = 0; i < 4; ++i)
            if (!floods[i]->disconnected || !garbage[i]->disconnected) return false;
        return true;
    };
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!allDropped() && std::chrono::steady_clock::now() < deadline)
        for (int i = 0; i < 4; ++i) {
            floods[i]->Poll(0);
            garbage[i]->Poll(1);
        }
    ASSERT_TRUE(allDropped());
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(floods[i]->Find<RefusedMsg>()) << "flood " << i;
        EXPECT_EQ(floods[i]->Find<RefusedMsg>()->code, NetErrorCode::RateLimited) << "flood " << i;
    }
    ExpectRelayEveryRoom(hosts, guests);
}

}  // namespace
}  // namespace stel

// One machine against a real server: what one source address may hold (connections, rooms, new
// accounts, chat messages) and one socket that would fill one of the server's hosts. Every client of
// the test comes from 127.0.0.1, so each case sets the limit it tests.
#include <gtest/gtest.h>
#include <enet/enet.h>
#include <unistd.h>

#include <filesystem>

#include "services/net/EnetLibrary.h"
#include "services/net/NetLimits.h"
#include "tests/integration/RawClient.h"
#include "tests/integration/ServerProcess.h"
#include "tests/integration/TestClient.h"

namespace stel {
namespace {

// A raw client past hello.
std::unique_ptr<RawClient> Greeted(uint16_t port, const std::string& name) {
    auto c = std::make_unique<RawClient>(port);
    EXPECT_TRUE(c->WaitConnected()) << name;
    c->Send(HelloMsg{NetLimits::kProtocolVersion, "1.0", name, name});
    EXPECT_TRUE(c->Wait([&] { return c->Find<WelcomeMsg>() != nullptr; })) << name;
    return c;
}

TEST(AddressLimits, AConnectionOverItsAddresssLimitIsClosedAtOnceAndTheGameSaysWhy) {
    ServerProcess server({"--max-connections-per-address", "3"});
    ASSERT_TRUE(server.Started());
    std::vector<std::unique_ptr<RawClient>> held;
    for (int i = 0; i < 3; ++i)
        held.push_back(Greeted(server.Port(), "p" + std::to_string(i)));
    TestClient fourth("fourth", server.Port());
    ASSERT_TRUE(fourth.client.ConnectUsingSettings());
    ASSERT_TRUE(PumpUntil({&fourth}, [&] { return !fourth.log.empty(); }));
    EXPECT_EQ(fourth.client.LastDisconnectReason(), "too many connections from this address; try again later");
    // One goes, and another may come once the server has seen it go.
    held.pop_back();
    bool welcomed = false;
    for (int attempt = 0; attempt < 20 && !welcomed; ++attempt) {
        RawClient again(server.Port());
        if (!again.WaitConnected()) continue;
        again.Send(HelloMsg{NetLimits::kProtocolVersion, "1.0", "again", "again"});
        welcomed = again.Wait([&] { return again.Find<WelcomeMsg>() || again.disconnected; }) &&
                   again.Find<WelcomeMsg>();
    }
    EXPECT_TRUE(welcomed);
}

TEST(AddressLimits, OneSocketCannotFillAHostAndLockOthersOut) {
    EnsureEnetInitialised();
    // Few enough clients that the shared port has a single host to fill.
    ServerProcess server({"--max-clients", "40"});
    ASSERT_TRUE(server.Started());
    constexpr int kPeers = 60;
    ENetHost* socket = enet_host_create(nullptr, kPeers, 2, 0, 0);
    ASSERT_TRUE(socket);
    ENetAddress to{};
    enet_address_set_host(&to, "127.0.0.1");
    to.port = server.Port();
    for (int i = 0; i < kPeers; ++i)
        enet_host_connect(socket, &to, 2, 0);
    int refused = 0;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    ENetEvent event;
    while (refused < kPeers - 4 && std::chrono::steady_clock::now() < deadline)
        if (enet_host_service(socket, &event, 10) > 0 && event.type == ENET_EVENT_TYPE_DISCONNECT)
            refused += event.data == static_cast<enet_uint32>(NetErrorCode::TooManyConnections);
    EXPECT_GE(refused, kPeers - 4) << "a host takes a few connections from one address and port";
    auto player = Greeted(server.Port(), "player");
    EXPECT_FALSE(player->disconnected) << "an ordinary client still gets in";
    enet_host_destroy(socket);
}

TEST(AddressLimits, RoomsNewAccountsAndChatMessagesOfOneAddressAreBounded) {
    const auto dir = std::filesystem::temp_directory_path() / ("stelmark-limits-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    ServerProcess server({"--db", (dir / "accounts.db").string(), "--max-rooms-per-address", "1",
                          "--new-accounts-per-minute", "2", "--chat-per-minute", "2"});
    ASSERT_TRUE(server.Started());
    auto a = Greeted(server.Port(), "a"), b = Greeted(server.Port(), "b");
    RoomOptions two;
    two.maxPlayers = 2;
    a->Send(CreateRoomMsg{"First", two, {}});
    ASSERT_TRUE(a->Wait([&] { return a->Find<JoinedRoomMsg>() != nullptr; }));
    b->Send(CreateRoomMsg{"Second", two, {}});
    ASSERT_TRUE(b->Wait([&] { return b->Find<OperationFailedMsg>() != nullptr; }));
    EXPECT_EQ(b->Find<OperationFailedMsg>()->code, NetErrorCode::TooManyRoomsFromAddress);

    // Two accounts a minute from this address: a and b sign up, a third is turned away.
    std::vector<std::string> accounts;
    for (RawClient* c : {a.get(), b.get()}) {
        c->Send(SignInMsg{"", "", "P", ""});
        ASSERT_TRUE(c->Wait([&] { return c->Find<SignedInMsg>() != nullptr; }));
        accounts.push_back(c->Find<SignedInMsg>()->userId);
        c->Send(ChatConnectMsg{"chat", "1.0", accounts.back()});
        ASSERT_TRUE(c->Wait([&] { return c->Find<ChatConnectedMsg>() != nullptr; }));
    }
    auto third = Greeted(server.Port(), "c");
    third->Send(SignInMsg{"", "", "P", ""});
    ASSERT_TRUE(third->Wait([&] { return third->Find<OperationFailedMsg>() != nullptr; }));
    EXPECT_EQ(third->Find<OperationFailedMsg>()->code, NetErrorCode::RateLimited);

    // Two private messages a minute from this address, whichever connection sends them.
    auto heard = [](const RawClient& c) {
        return std::count_if(c.received.begin(), c.received.end(), [](const ServerMessage& m) {
            return std::holds_alternative<ChatPrivateMessageMsg>(m);
        });
    };
    a->Send(ChatSendPrivateMsg{accounts[1], "one"});
    ASSERT_TRUE(a->Wait([&] { return heard(*a) == 1; })) << "its echo";
    b->Send(ChatSendPrivateMsg{accounts[0], "two"});
    ASSERT_TRUE(b->Wait([&] { return heard(*b) == 2; })) << "a's message and its own echo";
    a->Send(ChatSendPrivateMsg{accounts[1], "three"});
    ASSERT_TRUE(a->Wait([&] { return a->Last<ErrorNoticeMsg>() != nullptr; }));
    EXPECT_EQ(a->Last<ErrorNoticeMsg>()->code, NetErrorCode::RateLimited);
    EXPECT_EQ(heard(*a), 2);
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace stel

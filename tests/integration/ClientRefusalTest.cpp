// A server of another protocol version refuses the game's client; the client reports the cause and
// keeps the reason so the game can show it.
#include <enet/enet.h>
#include <gtest/gtest.h>

#include "services/net/MessageCodec.h"
#include "tests/integration/TestClient.h"

namespace stel {
namespace {

TEST(ClientRefusalTest, ARefusedClientReportsTheCauseAndKeepsTheReason) {
    ENetAddress address{};
    enet_address_set_host(&address, "127.0.0.1");
    ENetHost* fakeServer = enet_host_create(&address, 4, 2, 0, 0);
    ASSERT_NE(fakeServer, nullptr);
    const std::string reason =
        "This game speaks network protocol 1 but the server speaks 2. Please update the game.";

    TestClient player("player", fakeServer->address.port);
    ASSERT_TRUE(player.client.ConnectUsingSettings());
    bool refused = false;
    // The fake server answers the hello as a newer server would.
    auto serveOnce = [&] {
        ENetEvent event;
        while (enet_host_service(fakeServer, &event, 0) > 0) {
            if (event.type != ENET_EVENT_TYPE_RECEIVE) continue;
            auto hello =
                DecodeClientMessage(std::span(event.packet->data, event.packet->dataLength), nullptr);
            enet_packet_destroy(event.packet);
            if (!hello || !std::holds_alternative<HelloMsg>(*hello)) continue;
            auto bytes = EncodeMessage(ServerMessage{RefusedMsg{NetErrorCode::VersionMismatch, reason}});
            enet_peer_send(event.peer, 0,
                           enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE));
            enet_peer_disconnect_later(event.peer, 0);
            refused = true;
        }
    };
    EXPECT_TRUE(PumpUntil({&player}, [&] {
        serveOnce();
        return refused && !player.log.empty();
    }));
    EXPECT_TRUE(refused);
    EXPECT_EQ(player.log, (std::vector<std::string>{"disconnected 5"}));
    EXPECT_EQ(player.client.LastDisconnectReason(), reason);
    EXPECT_FALSE(player.client.IsConnected());
    enet_host_destroy(fakeServer);
}

}  // namespace
}  // namespace stel

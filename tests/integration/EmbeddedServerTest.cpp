// The server the game hosts in-process (`stelmark --host`): started on a thread, joined on stop.
#include <gtest/gtest.h>

#include "server/EmbeddedServer.h"
#include "tests/integration/TestClient.h"

namespace stel {
namespace {

// Runs the server inside the test process, brings two clients together in one room through it,
// then stops it and watches both connections drop. Each request is followed by a PumpUntil over
// the clients it concerns, since the answer arrives later.
TEST(EmbeddedServerTest, ServesClientsUntilStoppedAndRefusesABusyPort) {
    EmbeddedServer host;
    ServerOptions options;
    // Port 0 lets the system pick a free one, which Port() then reports for the clients to use.
    options.port = 0;
    ASSERT_TRUE(host.Start(options));
    ASSERT_NE(host.Port(), 0);

    TestClient a("a", host.Port()), b("b", host.Port());
    ASSERT_TRUE(a.client.ConnectUsingSettings() && b.client.ConnectUsingSettings());
    ASSERT_TRUE(PumpUntil({&a, &b},
                          [&] { return a.client.IsConnectedAndReady() && b.client.IsConnectedAndReady(); }));
    RoomOptions room;
    room.maxPlayers = 2;
    ASSERT_TRUE(a.client.CreateRoom("Room 1", room));
    ASSERT_TRUE(PumpUntil({&a}, [&] { return a.client.InRoom(); }));
    ASSERT_TRUE(b.client.JoinRoom("Room 1"));
    ASSERT_TRUE(PumpUntil({&a, &b}, [&] { return a.Has("entered 2"); }));

    EmbeddedServer second;
    // The host still holds this port, so the second Start has to fail.
    options.port = host.Port();
    EXPECT_FALSE(second.Start(options));

    host.Stop();
    EXPECT_FALSE(host.IsRunning());
    EXPECT_TRUE(PumpUntil({&a, &b}, [&] { return !a.client.IsConnected() && !b.client.IsConnected(); }));
    EXPECT_TRUE(a.Has("left"));
}

}  // namespace
}  // namespace stel

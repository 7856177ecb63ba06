// Chat clients against a real stelmark-server: private messages carry the sender the server knows.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "services/chat/ChatClient.h"
#include "tests/integration/ServerProcess.h"

namespace stel {
namespace {

struct ChatUser : IChatClientListener {
    ChatUser(uint16_t port) : client(*this, Settings(port)) {}
    static NetworkSettings Settings(uint16_t port) {
        NetworkSettings s;
        s.serverPort = port;
        return s;
    }
    void DebugReturn(int level, const std::string& message) override {
        debug.push_back(std::to_string(level) + " " + message);
    }
    void OnConnected() override {
        connected = true;
        client.SetOnlineStatus(kChatStatusOnline);
    }
    void OnDisconnected() override { disconnected = true; }
    void OnPrivateMessage(const std::string& sender, const std::string& message,
                          const std::string& channel) override {
        messages.push_back(sender + "|" + message + "|" + channel);
    }
    void OnPrivateMessageUndelivered(const std::string& reason) override { undelivered.push_back(reason); }

    ChatClient client;
    bool connected = false, disconnected = false;
    std::vector<std::string> messages, debug, undelivered;
};

bool ServiceUntil(std::initializer_list<ChatUser*> users, const std::function<bool()>& done) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (std::chrono::steady_clock::now() < deadline) {
        for (ChatUser* u : users)
            u->client.Service();
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return false;
}

TEST(ChatIntegrationTest, APrivateMessageCarriesTheServerKnownSender) {
    ServerProcess server;
    ASSERT_TRUE(server.Started());
    ChatUser alice(server.Port()), bob(server.Port());
    EXPECT_FALSE(alice.client.CanChat());
    EXPECT_FALSE(alice.client.SendPrivateMessage("bob", "too early"));
    ASSERT_TRUE(alice.client.Connect("stelmark-chat", "1.0", "alice"));
    ASSERT_TRUE(bob.client.Connect("stelmark-chat", "1.0", "bob"));
    ASSERT_TRUE(ServiceUntil({&alice, &bob}, [&] { return alice.connected && bob.connected; }));
    EXPECT_TRUE(alice.client.CanChat());

    ASSERT_TRUE(alice.client.SendPrivateMessage("bob", "INVITE_SEND;Room 4821;Join me!"));
    ASSERT_TRUE(
        ServiceUntil({&alice, &bob}, [&] { return !bob.messages.empty() && !alice.messages.empty(); }));
    EXPECT_EQ(bob.messages[0], "alice|INVITE_SEND;Room 4821;Join me!|alice:bob");
    // The sender sees its own message on the channel too, which is why the game drops its own.
    EXPECT_EQ(alice.messages[0], bob.messages[0]);

    alice.client.Disconnect();
    ASSERT_TRUE(ServiceUntil({&alice}, [&] { return alice.disconnected; }));
    EXPECT_FALSE(alice.client.CanChat());
}

TEST(ChatIntegrationTest, AUserIdBelongsToOneConnectionAtATime) {
    ServerProcess server;
    ASSERT_TRUE(server.Started());
    ChatUser first(server.Port()), impostor(server.Port()), bob(server.Port());
    ASSERT_TRUE(first.client.Connect("stelmark-chat", "1.0", "alice"));
    ASSERT_TRUE(ServiceUntil({&first}, [&] { return first.connected; }));
    ASSERT_TRUE(impostor.client.Connect("stelmark-chat", "1.0", "alice"));
    ASSERT_TRUE(ServiceUntil({&impostor}, [&] { return impostor.disconnected; }));
    EXPECT_FALSE(impostor.connected);
    ASSERT_FALSE(impostor.debug.empty());
    EXPECT_EQ(impostor.debug[0], "2 chat: chat user id in use");

    // The id stays with the first connection.
    ASSERT_TRUE(bob.client.Connect("stelmark-chat", "1.0", "bob"));
    ASSERT_TRUE(ServiceUntil({&bob}, [&] { return bob.connected; }));
    ASSERT_TRUE(bob.client.SendPrivateMessage("alice", "hi"));
    ASSERT_TRUE(ServiceUntil({&first, &bob}, [&] { return !first.messages.empty(); }));
    EXPECT_EQ(first.messages[0], "bob|hi|bob:alice");
}

TEST(ChatIntegrationTest, AMessageToAUserWhoIsNotConnectedIsReportedUndelivered) {
    ServerProcess server;
    ASSERT_TRUE(server.Started());
    ChatUser alice(server.Port());
    ASSERT_TRUE(alice.client.Connect("stelmark-chat", "1.0", "alice"));
    ASSERT_TRUE(ServiceUntil({&alice}, [&] { return alice.connected; }));
    ASSERT_TRUE(alice.client.SendPrivateMessage("nobody", "INVITE_SEND;Room 4821;Join me!"));
    ASSERT_TRUE(ServiceUntil({&alice}, [&] { return !alice.undelivered.empty(); }));
    EXPECT_EQ(alice.undelivered[0], "user nobody is offline");
    EXPECT_TRUE(alice.messages.empty()) << "no echo of what was not delivered";
}

}  // namespace
}  // namespace stel

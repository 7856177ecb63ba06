// Chat clients against real stelmark-servers: private messages carry the sender the server knows, also
// between two processes behind one Redis.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <thread>

#include "server/ChatRelay.h"
#include "server/RedisConnection.h"
#include "services/chat/ChatClient.h"
#include "services/gameservices/GameServicesClient.h"
#include "tests/integration/RedisProcess.h"
#include "tests/integration/ServerProcess.h"

namespace stel {
namespace {

// Connects chat clients to running server processes and checks which messages arrive, under which
// sender and on which channel. A ChatUser is its own client's listener and stores each callback as
// a flag or a line of text. Replies come in only while a client is serviced, so a test makes a
// request, lets ServiceUntil pump the users involved until the awaited record appears, and then
// asserts on it. The later tests repeat this with an account database and with two processes
// sharing one Redis.
struct ChatUser : IChatClientListener {
    // The client calls back into this object, so a ChatUser has to stay at one address while its
    // client is in use.
    ChatUser(uint16_t port) : client(*this, Settings(port)) {}
    static NetworkSettings Settings(uint16_t port) {
        NetworkSettings s;
        s.serverPort = port;
        return s;
    }
    void DebugReturn(int level, const std::string& message) override {
        // The level goes in front, so a refusal reported at level 2 is compared as "2 chat: " and
        // its reason.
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

// Who connects with an id alone, as on a server that keeps no accounts.
ChatAuthValues AsUser(const std::string& userId) {
    // The secret is left unset, which is what a server with accounts turns away.
    ChatAuthValues auth;
    auth.userId = userId;
    return auth;
}

// Services each listed user, then tests the condition, and gives up with false after five seconds.
// A user who is not listed gets no callbacks meanwhile, so whoever the condition looks at has to
// be in the list.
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
    // Before the connection is up a send is refused on the spot through the return value, with
    // nothing queued for later.
    EXPECT_FALSE(alice.client.SendPrivateMessage("bob", "too early"));
    // True means only that the attempt has begun; acceptance or refusal arrives later through a
    // callback.
    ASSERT_TRUE(alice.client.Connect("stelmark-chat", "1.0", AsUser("alice")));
    ASSERT_TRUE(bob.client.Connect("stelmark-chat", "1.0", AsUser("bob")));
    ASSERT_TRUE(ServiceUntil({&alice, &bob}, [&] { return alice.connected && bob.connected; }));
    EXPECT_TRUE(alice.client.CanChat());

    // The semicolons belong to the message text and have to come through unchanged.
    ASSERT_TRUE(alice.client.SendPrivateMessage("bob", "INVITE_SEND;Room 4821;Join me!"));
    ASSERT_TRUE(
        ServiceUntil({&alice, &bob}, [&] { return !bob.messages.empty() && !alice.messages.empty(); }));
    // The channel is named sender first, then receiver, so a message from bob to alice travels on
    // bob:alice instead.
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
    ASSERT_TRUE(first.client.Connect("stelmark-chat", "1.0", AsUser("alice")));
    // The first user must hold the id before the second asks for it; otherwise either one could
    // win.
    ASSERT_TRUE(ServiceUntil({&first}, [&] { return first.connected; }));
    ASSERT_TRUE(impostor.client.Connect("stelmark-chat", "1.0", AsUser("alice")));
    ASSERT_TRUE(ServiceUntil({&impostor}, [&] { return impostor.disconnected; }));
    EXPECT_FALSE(impostor.connected);
    // An ASSERT, because the next line reads element 0 and would run past an empty list.
    ASSERT_FALSE(impostor.debug.empty());
    EXPECT_EQ(impostor.debug[0], "2 chat: chat user id in use");

    // The id stays with the first connection.
    ASSERT_TRUE(bob.client.Connect("stelmark-chat", "1.0", AsUser("bob")));
    ASSERT_TRUE(ServiceUntil({&bob}, [&] { return bob.connected; }));
    ASSERT_TRUE(bob.client.SendPrivateMessage("alice", "hi"));
    ASSERT_TRUE(ServiceUntil({&first, &bob}, [&] { return !first.messages.empty(); }));
    EXPECT_EQ(first.messages[0], "bob|hi|bob:alice");
}

TEST(ChatIntegrationTest, AMessageToAUserWhoIsNotConnectedIsReportedUndelivered) {
    ServerProcess server;
    ASSERT_TRUE(server.Started());
    ChatUser alice(server.Port());
    ASSERT_TRUE(alice.client.Connect("stelmark-chat", "1.0", AsUser("alice")));
    ASSERT_TRUE(ServiceUntil({&alice}, [&] { return alice.connected; }));
    // The send succeeds although nobody is there: the sender learns that from the server's later
    // report, not from the return value.
    ASSERT_TRUE(alice.client.SendPrivateMessage("nobody", "INVITE_SEND;Room 4821;Join me!"));
    ASSERT_TRUE(ServiceUntil({&alice}, [&] { return !alice.undelivered.empty(); }));
    EXPECT_EQ(alice.undelivered[0], "user nobody is offline");
    EXPECT_TRUE(alice.messages.empty()) << "no echo of what was not delivered";
}

// A new account issued by the server, as the game's sign-in makes one.
AccountCredentials NewAccount(uint16_t port, const std::string& name) {
    // Pumps a client of its own until the sign-in is answered, so the caller simply waits. The
    // client lives only for this call; the credentials are what remains.
    GameServicesClient services;
    NetworkSettings settings;
    settings.serverPort = port;
    services.SetSettings(settings);
    std::optional<AccountCredentials> issued;
    // Signing in with empty credentials asks for a new account under the given name.
    EXPECT_TRUE(
        services.SignIn({}, name, "", [&](const ServiceReply& reply, const AccountCredentials& account) {
            EXPECT_TRUE(reply.ok) << reply.message;
            // Filled in even when the reply is a refusal, so the loop ends at once and the failed
            // check above tells why.
            issued = account;
        }));
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!issued && std::chrono::steady_clock::now() < deadline) {
        services.Service();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // With no answer in five seconds the credentials are empty, so callers have to check the
    // secret before using them.
    return issued.value_or(AccountCredentials{});
}

TEST(ChatIntegrationTest, WhereThereAreAccountsOnlyTheSignedInAccountChatsAsItsId) {
    // The process id in the name keeps test runs at the same time from sharing a database.
    const std::filesystem::path db = std::filesystem::temp_directory_path() /
                                     ("stelmark-chat-accounts-" + std::to_string(getpid()) + ".db");
    // Clears a file left by an earlier run that had the same process id, so the server starts with
    // no accounts.
    std::filesystem::remove(db);
    ServerProcess server({"--db", db.string()});
    ASSERT_TRUE(server.Started());
    const AccountCredentials ann = NewAccount(server.Port(), "Ann");
    ASSERT_FALSE(ann.secret.empty());

    // The id is public: someone who knows only that gets no chat as Ann.
    ChatUser impostor(server.Port());
    ASSERT_TRUE(impostor.client.Connect("stelmark-chat", "1.0", AsUser(ann.userId)));
    ASSERT_TRUE(ServiceUntil({&impostor}, [&] { return impostor.disconnected; }));
    EXPECT_FALSE(impostor.connected);
    ASSERT_FALSE(impostor.debug.empty());
    EXPECT_EQ(impostor.debug[0], "2 chat: chat as an account only after signing in to it");

    ChatUser owner(server.Port());
    // The same id as the refused attempt above; the secret issued with the account is what makes
    // the difference.
    ASSERT_TRUE(owner.client.Connect("stelmark-chat", "1.0", {ann.userId, ann.secret, "Ann"}));
    ASSERT_TRUE(ServiceUntil({&owner}, [&] { return owner.connected; }));
    std::filesystem::remove(db);
}

TEST(ChatIntegrationTest, APrivateMessageReachesAChatUserOfAnotherProcess) {
    if (!RedisProcess::Available()) {
        // FAIL returns from the test, so the skip below is reached only where Redis is optional.
        if (RedisProcess::Required()) FAIL() << "redis-server is missing; scripts/setup installs it";
        GTEST_SKIP() << "no redis-server here";
    }
    // Declared before the servers, so it is destroyed after them and they never lose their
    // directory during shutdown.
    RedisProcess redis;
    ASSERT_TRUE(redis.Running()) << "redis-server did not start";
    ServerProcess first({"--directory", redis.Address()}), second({"--directory", redis.Address()});
    ASSERT_TRUE(first.Started() && second.Started());
    ChatUser alice(first.Port()), bob(second.Port()), impostor(second.Port());
    ASSERT_TRUE(alice.client.Connect("stelmark-chat", "1.0", AsUser("alice")));
    ASSERT_TRUE(bob.client.Connect("stelmark-chat", "1.0", AsUser("bob")));
    // Both ids must be registered before the next attempt, which depends on alice being held by
    // the first process.
    ASSERT_TRUE(ServiceUntil({&alice, &bob}, [&] { return alice.connected && bob.connected; }));
    EXPECT_TRUE(redis.HasKey("stelmark:chatuser:bob"));

    // A chat user id is held on one process at a time.
    ASSERT_TRUE(impostor.client.Connect("stelmark-chat", "1.0", AsUser("alice")));
    ASSERT_TRUE(ServiceUntil({&impostor}, [&] { return impostor.disconnected; }));
    ASSERT_FALSE(impostor.debug.empty());
    EXPECT_EQ(impostor.debug[0], "2 chat: chat user id in use");

    // What reaches the second process's channel without a sender of the process it names is dropped.
    RedisConnection direct("127.0.0.1", redis.Port(), 1.0);
    // Each process listens on a channel that ends in its own host and port.
    const std::string channel = "stelmark:chat:127.0.0.1:" + std::to_string(second.Port());
    const std::string alicesProcess = "127.0.0.1:" + std::to_string(first.Port());
    // The relay names the first process as its origin, but mallory is no user there. PUBLISH
    // returns the number of subscribers reached, so 1 shows that the second process did receive it
    // and that the silence afterwards is a decision, not a lost message.
    EXPECT_EQ(
        direct.Integer(
            {"PUBLISH", channel,
             ChatRelay{alicesProcess, "bob", {"mallory", "mallory:bob", "INVITE_SEND;Trap;x"}}.Encode()}),
        1);

    ASSERT_TRUE(alice.client.SendPrivateMessage("bob", "INVITE_SEND;Room 4821;Join me!"));
    ASSERT_TRUE(
        ServiceUntil({&alice, &bob}, [&] { return !bob.messages.empty() && !alice.messages.empty(); }));
    // Compares the whole list: the relay from mallory was published earlier on the same channel,
    // so had it been accepted it would stand in front of alice's message.
    EXPECT_EQ(bob.messages, (std::vector<std::string>{"alice|INVITE_SEND;Room 4821;Join me!|alice:bob"}));
    EXPECT_EQ(alice.messages, bob.messages);

    ASSERT_TRUE(bob.client.SendPrivateMessage("alice", "on my way"));
    // Two entries for alice: the echo of her own message, then the answer from the other process.
    ASSERT_TRUE(ServiceUntil({&alice, &bob}, [&] { return alice.messages.size() == 2; }));
    EXPECT_EQ(alice.messages[1], "bob|on my way|bob:alice");

    // A user on no process is still not there.
    ASSERT_TRUE(alice.client.SendPrivateMessage("nobody", "INVITE_SEND;Room 4821;Join me!"));
    // Both users are serviced, so the empty list checked for bob means that only the sender is
    // told.
    ASSERT_TRUE(ServiceUntil({&alice, &bob}, [&] { return !alice.undelivered.empty(); }));
    EXPECT_EQ(alice.undelivered[0], "user nobody is offline");
    EXPECT_TRUE(bob.undelivered.empty());
}

}  // namespace
}  // namespace stel

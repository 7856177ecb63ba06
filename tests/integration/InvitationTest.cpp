// A friend invited through the chat: two copies of the game and a real room server; one opens a room
// and invites the other, who accepts in the invitation dialog, and both meet in that room and go on
// into its match. Both copies are driven by UI scripts, on the wall clock.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/integration/GameProcess.h"
#include "tests/integration/ServerProcess.h"

namespace stel {
namespace {

namespace fs = std::filesystem;
// Each script step waits 20 s at most; the room fills and its match loads within a few seconds.
constexpr int kLimitSeconds = 90;
constexpr const char* kConnected = "Chat connected as: ";

std::function<void(nlohmann::json&)> Named(const std::string& name) {
    return [=](nlohmann::json& profile) { profile["playerName"] = name; };
}

// Marked signed in with an id of its own, as a server that keeps no accounts takes it.
std::function<void(nlohmann::json&)> MarkedSignedIn(const std::string& name, const std::string& userId) {
    return [=](nlohmann::json& profile) {
        profile["playerName"] = name;
        profile["userId"] = userId;
        profile["isLogedIn"] = true;
        profile["isLogedInWithFB"] = true;
    };
}

fs::path WriteScript(const fs::path& file, const std::vector<std::string>& lines) {
    std::ofstream out(file);
    for (const std::string& line : lines)
        out << line << "\n";
    return file;
}

std::vector<std::string> Playing(const fs::path& script, uint16_t serverPort) {
    return {"--server",    "127.0.0.1:" + std::to_string(serverPort),
            "--ui-script", script.string(),
            "--setting",   "skipSplash=1"};
}

// The steps that sign the player in to an account on the server, from the settings.
const std::vector<std::string> kSignIn = {"expect PLAY", "click SETTINGS", "click SIGN IN"};

// The friend waits in the main menu for the invitation, and accepts it.
std::vector<std::string> FriendSteps(std::vector<std::string> first) {
    first.insert(first.end(),
                 {"expect PLAY", "wait 5", "expect INVITATION", "expect Marksman Quill invites you",
                  "click ACCEPT", "expect Marksman Quill", "expect WIND"});
    return first;
}

// The room's name is typed with the invitation's separator in it, which never gets in.
std::vector<std::string> InviterSteps(std::vector<std::string> first, const std::string& friendId) {
    first.insert(first.end(), {"expect PLAY", "click PLAY", "click ONLINE", "click CREATE ROOM",
                               "click RoomNameInput", "type Dusk;Yard", "click CREATE", "click INVITE",
                               "click FriendIdInput", "type " + friendId, "click SEND",
                               "expect Invitation sent to " + friendId, "expect Ranger Vale", "expect WIND"});
    return first;
}

// The chat user id a copy's log says it connected as; empty when it did not within the time.
std::string ChatIdOf(const GameProcess& game) {
    if (!game.WaitForLog(kConnected, 30)) return "";
    const std::string log = game.Log();
    const size_t from = log.find(kConnected) + std::string(kConnected).size();
    return log.substr(from, log.find('\n', from) - from);
}

class Invitation : public ::testing::Test {
protected:
    void SetUp() override {
        fs::remove_all(base);
        fs::create_directories(base);
    }
    void TearDown() override { fs::remove_all(base); }

    // Both copies finish their scripts, and the friend took the invitation from the inviter's id into
    // the room the inviter made.
    static void ExpectTheyMet(GameProcess& inviter, GameProcess& friendGame, const std::string& inviterId) {
        EXPECT_EQ(inviter.Wait(), 0) << inviter.Log();
        EXPECT_EQ(friendGame.Wait(), 0) << friendGame.Log();
        EXPECT_NE(
            friendGame.Log().find("INVITE_SEND INVITE_SEND;DuskYard;Marksman Quill invites you to a match  " +
                                  inviterId + " room: DuskYard"),
            std::string::npos)
            << "the sender is the inviter's own id, and the room is the one it made";
    }

    const fs::path base = fs::temp_directory_path() / ("stelmark-invitation-" + std::to_string(getpid()));
};

TEST_F(Invitation, TwoPlayersSignedInToTheirAccountsMeetThroughAnInvitationAccepted) {
    ServerProcess server({"--db", (base / "accounts.db").string()});
    ASSERT_TRUE(server.Started());
    ASSERT_TRUE(GameProcess::PrepareProfile(base / "friend", Named("Ranger Vale")));
    ASSERT_TRUE(GameProcess::PrepareProfile(base / "inviter", Named("Marksman Quill")));

    GameProcess friendGame(base / "friend",
                           Playing(WriteScript(base / "friend.ui", FriendSteps(kSignIn)), server.Port()),
                           kLimitSeconds);
    const std::string friendId = ChatIdOf(friendGame);
    ASSERT_EQ(friendId.size(), 32u) << "an id the server issued: " << friendGame.Log();
    GameProcess inviter(
        base / "inviter",
        Playing(WriteScript(base / "inviter.ui", InviterSteps(kSignIn, friendId)), server.Port()),
        kLimitSeconds);
    const std::string inviterId = ChatIdOf(inviter);
    ASSERT_EQ(inviterId.size(), 32u) << inviter.Log();
    ExpectTheyMet(inviter, friendGame, inviterId);
}

TEST_F(Invitation, OnAServerWithoutAccountsTheProfilesOwnIdsCarryTheInvitation) {
    ServerProcess server;
    ASSERT_TRUE(server.Started());
    ASSERT_TRUE(GameProcess::PrepareProfile(base / "friend", MarkedSignedIn("Ranger Vale", "vale-22")));
    ASSERT_TRUE(GameProcess::PrepareProfile(base / "inviter", MarkedSignedIn("Marksman Quill", "quill-11")));

    GameProcess friendGame(base / "friend",
                           Playing(WriteScript(base / "friend.ui", FriendSteps({})), server.Port()),
                           kLimitSeconds);
    ASSERT_EQ(ChatIdOf(friendGame), "vale-22") << friendGame.Log();
    GameProcess inviter(base / "inviter",
                        Playing(WriteScript(base / "inviter.ui", InviterSteps({}, "vale-22")), server.Port()),
                        kLimitSeconds);
    ExpectTheyMet(inviter, friendGame, "quill-11");
}

}  // namespace
}  // namespace stel

// A friend invited through the chat: two signed-in copies of the game and a real room server; one
// opens a room and invites the other, who accepts in the invitation dialog, and both meet in that room
// and go on into its match. Both copies are driven by UI scripts, on the wall clock.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/integration/GameProcess.h"
#include "tests/integration/ServerProcess.h"

namespace stel {
namespace {

namespace fs = std::filesystem;
// Each script step waits 20 s at most; the room fills and its match loads within a few seconds.
constexpr int kLimitSeconds = 90;

std::function<void(nlohmann::json&)> SignedIn(const std::string& name, const std::string& userId) {
    return [=](nlohmann::json& profile) {
        profile["playerName"] = name;
        profile["userId"] = userId;
        profile["isLogedIn"] = true;
        profile["isLogedInWithFB"] = true;
    };
}

std::vector<std::string> Playing(const fs::path& script, uint16_t serverPort) {
    return {"--server",    "127.0.0.1:" + std::to_string(serverPort),
            "--ui-script", script.string(),
            "--setting",   "skipSplash=1"};
}

TEST(Invitation, AFriendAcceptsInTheDialogAndBothMeetInTheInvitersRoomAndItsMatch) {
    ServerProcess server;
    ASSERT_TRUE(server.Started());
    const fs::path base = fs::temp_directory_path() / ("stelmark-invitation-" + std::to_string(getpid()));
    fs::remove_all(base);
    ASSERT_TRUE(GameProcess::PrepareProfile(base / "friend", SignedIn("Ranger Vale", "vale-22")));
    ASSERT_TRUE(GameProcess::PrepareProfile(base / "inviter", SignedIn("Marksman Quill", "quill-11")));

    // The friend waits in the main menu for the invitation.
    const fs::path friendScript = GameProcess::WriteScript(
        base / "friend.ui", {"expect PLAY", "expect INVITATION", "expect Marksman Quill invites you",
                             "click ACCEPT", "expect Marksman Quill", "expect WIND"});
    // The room's name is typed with the invitation's separator in it, which never gets in.
    const fs::path inviterScript = GameProcess::WriteScript(
        base / "inviter.ui",
        {"expect PLAY", "click PLAY", "click ONLINE", "click CREATE ROOM", "click RoomNameInput",
         "type Dusk;Yard", "click CREATE", "click INVITE", "click FriendIdInput", "type vale-22",
         "click SEND", "expect Invitation sent to vale-22", "expect Ranger Vale", "expect WIND"});
    GameProcess friendGame(base / "friend", Playing(friendScript, server.Port()), kLimitSeconds);
    ASSERT_TRUE(friendGame.WaitForLog("Chat connected as: vale-22", 30)) << friendGame.Log();
    GameProcess inviter(base / "inviter", Playing(inviterScript, server.Port()), kLimitSeconds);

    EXPECT_EQ(inviter.Wait(), 0) << inviter.Log();
    EXPECT_EQ(friendGame.Wait(), 0) << friendGame.Log();
    EXPECT_NE(friendGame.Log().find("INVITE_SEND INVITE_SEND;DuskYard;Marksman Quill invites you to a match  "
                                    "quill-11 room: DuskYard"),
              std::string::npos)
        << "the sender is the inviter's own id, and the room is the one it made";
    fs::remove_all(base);
}

}  // namespace
}  // namespace stel

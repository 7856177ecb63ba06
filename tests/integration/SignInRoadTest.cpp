// The game's sign-in and leaderboard as a player meets them, against a real stelmark-server keeping
// accounts in a file: signed in from the settings, a ladder level played whose total reaches the board,
// the board opened from the main menu; then the server restarted on the same file and the game started
// again, which signs the saved account in by itself, chats as it and still shows the score, whose match the
// board offers to WATCH. UI scripts drive the game on the wall clock.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "services/net/NetLimits.h"
#include "tests/integration/GameProcess.h"
#include "tests/integration/RawClient.h"
#include "tests/integration/ServerProcess.h"

namespace stel {
namespace {

namespace fs = std::filesystem;
constexpr int kRoadLimitSeconds = 120;
constexpr const char* kBoard = "stelmark_total_score";  // the build's leaderboard setting

std::vector<std::string> Playing(const fs::path& script, uint16_t serverPort, const fs::path& report) {
    return {"--server",    "127.0.0.1:" + std::to_string(serverPort),
            "--ui-script", script.string(),
            "--report",    report.string(),
            "--setting",   "skipSplash=1"};
}

// The board as anyone may read it, straight from the server.
std::vector<LeaderboardRow> Board(uint16_t port) {
    RawClient reader(port);
    EXPECT_TRUE(reader.WaitConnected());
    reader.Send(HelloMsg{NetLimits::kProtocolVersion, "1.0", "", ""});
    reader.Send(FetchLeaderboardMsg{kBoard, 10});
    EXPECT_TRUE(reader.Wait([&] { return reader.Find<LeaderboardMsg>() != nullptr; }));
    const LeaderboardMsg* board = reader.Find<LeaderboardMsg>();
    return board ? board->rows : std::vector<LeaderboardRow>{};
}

TEST(SignInRoad, ASignedInPlayersLadderTotalIsOnTheBoardAndStaysThroughARestartOfBoth) {
    const fs::path base = fs::temp_directory_path() / ("stelmark-signin-road-" + std::to_string(getpid()));
    fs::remove_all(base);
    fs::create_directories(base);
    const std::string db = (base / "accounts.db").string();
    const fs::path game = base / "game";
    ASSERT_TRUE(GameProcess::PrepareProfile(game, [](nlohmann::json& profile) {
        profile["playerName"] = "Marksman Quill";
        profile["isPlayerNameSet"] = true;
        profile["countryCode"] = "ie";
    }));

    std::string userId;
    int total = 0;
    {
        ServerProcess server({"--db", db});
        ASSERT_TRUE(server.Started());
        const fs::path script = GameProcess::WriteScript(
            base / "first.ui", {"expect PLAY", "click SETTINGS", "click SIGN IN", "click PLAY", "click RIFLE",
                                "click 1", "autoplay", "expect LEVEL COMPLETE", "click NO THANKS",
                                "click LATER", "click MENU", "expect SELECT MODE", "key back",
                                "click LEADERBOARD", "expect Marksman Quill", "click CLOSE", "expect PLAY"});
        GameProcess first(game, Playing(script, server.Port(), game / "report.json"), kRoadLimitSeconds);
        ASSERT_EQ(first.Wait(), 0) << first.Log();
        EXPECT_NE(first.Log().find("Login Success"), std::string::npos);
        EXPECT_NE(first.Log().find("Update Score Success"), std::string::npos);

        const nlohmann::json profile = first.Profile();
        ASSERT_TRUE(profile.is_object());
        EXPECT_EQ(profile["isLogedIn"], true);
        EXPECT_EQ(profile["isLogedInWithFB"], true);
        userId = profile.value("userId", "");
        EXPECT_EQ(userId.size(), 32u) << profile.dump(2);
        EXPECT_NE(first.Log().find("Chat connected as: " + userId), std::string::npos)
            << "the chat joins once signed in";
        const nlohmann::json matches = first.Report()["matches"];
        ASSERT_EQ(matches.size(), 1u) << first.Report().dump(2);
        total = static_cast<int>(matches[0]["total"].get<double>());
        EXPECT_GT(total, 0);
        EXPECT_EQ(server.Stop(), 0);
    }

    ServerProcess server({"--db", db});
    ASSERT_TRUE(server.Started());
    const fs::path script = GameProcess::WriteScript(
        base / "again.ui", {"expect PLAY", "click LEADERBOARD", "expect Marksman Quill", "expect YOUR RANK 1",
                            // The best row's match, fetched from the server, is watched to its end.
                            "wait 1", "click WATCH", "expect SHOT 1 OF", "wait 40", "expect REPLAY OVER",
                            "expect " + std::to_string(total) + " points",
                            // and its way back is to the board it was chosen on.
                            "click LEADERBOARD", "expect YOUR RANK 1"});
    GameProcess again(game, Playing(script, server.Port(), base / "again.json"), kRoadLimitSeconds);
    ASSERT_EQ(again.Wait(), 0) << again.Log();
    EXPECT_NE(again.Log().find("Login Sucess"), std::string::npos) << "the saved account signs in at start";
    EXPECT_NE(again.Log().find("Chat connected as: " + userId), std::string::npos)
        << "the chat proves the account with the saved secret";

    const std::vector<LeaderboardRow> rows = Board(server.Port());
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].userId, userId);
    EXPECT_EQ(rows[0].displayName, "Marksman Quill");
    EXPECT_EQ(rows[0].countryCode, "ie");
    EXPECT_EQ(rows[0].score, total);
    EXPECT_TRUE(rows[0].hasReplay) << "the server kept the score once the game's replay of it played back";
    fs::remove_all(base);
}

}  // namespace
}  // namespace stel

// Two copies of the game play one quick match against each other through a real room server.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/integration/GameProcess.h"
#include "tests/integration/ServerProcess.h"

namespace stel {
namespace {

namespace fs = std::filesystem;
// A whole match of five rounds on the wall clock, with the lobby's ready-up before it.
constexpr int kMatchLimitSeconds = 200;

// A headless copy of the game autoplaying an online quick match from a fresh profile.
class QuickMatchPlayer : public GameProcess {
public:
    QuickMatchPlayer(const fs::path& dir, uint16_t serverPort, int limitSeconds = kMatchLimitSeconds,
                     int level = 1)
        : GameProcess(dir, Arguments(dir, serverPort, limitSeconds, level), limitSeconds) {}

private:
    static std::vector<std::string> Arguments(const fs::path& dir, uint16_t serverPort, int limitSeconds,
                                              int level) {
        return {"--mode",
                "versus",
                "--level",
                std::to_string(level),
                "--online",
                "--server",
                "127.0.0.1:" + std::to_string(serverPort),
                "--autoplay",
                "--report",
                (dir / "report.json").string(),
                "--seconds",
                std::to_string(limitSeconds)};
    }
};

fs::path FreshDir(const std::string& name) {
    fs::path dir = fs::temp_directory_path() / ("stelmark-online-" + std::to_string(getpid())) / name;
    fs::remove_all(dir);
    return dir;
}

TEST(OnlineVersus, TwoAutoplayersFinishOneQuickMatchOnTheRoomsLevelAndAgreeOnEveryTotal) {
    ServerProcess server;
    ASSERT_TRUE(server.Started());
    // Each copy comes from a versus level of its own; the room's maker decides the level played.
    constexpr int kMakersLevel = 2, kJoinersLevel = 8;
    QuickMatchPlayer first(FreshDir("first"), server.Port(), kMatchLimitSeconds, kMakersLevel);
    // The first copy's random join fails and it opens the room the second one then finds.
    std::this_thread::sleep_for(std::chrono::seconds(2));
    QuickMatchPlayer second(FreshDir("second"), server.Port(), kMatchLimitSeconds, kJoinersLevel);
    ASSERT_EQ(first.Wait(), 0);
    ASSERT_EQ(second.Wait(), 0);

    const nlohmann::json a = first.Report(), b = second.Report();
    ASSERT_TRUE(a.contains("opponent")) << a.dump();
    ASSERT_TRUE(b.contains("opponent")) << b.dump();
    EXPECT_EQ(a["level"], kMakersLevel);
    EXPECT_EQ(b["level"], kMakersLevel) << "the joiner plays the room's level, not its own";
    EXPECT_GT(a["distance"].get<float>(), 0.0f);
    EXPECT_EQ(a["distance"], b["distance"]);
    EXPECT_EQ(a["opponent"]["name"], b["playerName"]) << "a human rival, not a bot";
    EXPECT_EQ(b["opponent"]["name"], a["playerName"]);
    EXPECT_EQ(a["playerTotal"], b["opponentTotal"]);
    EXPECT_EQ(a["opponentTotal"], b["playerTotal"]);
    EXPECT_EQ(a["opponent"]["shots"].size(), b["shots"].size());
    EXPECT_EQ(b["opponent"]["shots"].size(), a["shots"].size());
    EXPECT_FALSE(a["shots"].empty());
    // A tie is a win for both; otherwise exactly one side wins.
    const bool tie = a["playerTotal"] == a["opponentTotal"];
    if (tie)
        EXPECT_TRUE(a["isPlayerWin"].get<bool>() && b["isPlayerWin"].get<bool>());
    else
        EXPECT_NE(a["isPlayerWin"], b["isPlayerWin"]);
    EXPECT_EQ(a["reward"], b["reward"]) << "the same outcome pays the same";
    // Each side's results modal opened over its game-over screen, and the match paid its prize once:
    // twice the entry fee of the room's level to a winner, nothing to a loser.
    constexpr int kPrize = 2 * 100;
    for (const auto& [report, game] : {std::pair{&a, &first}, std::pair{&b, &second}}) {
        EXPECT_NE(game->Log().find("SetupAwardDisplay"), std::string::npos) << "no results modal";
        EXPECT_EQ((*report)["reward"], (*report)["isPlayerWin"].get<bool>() ? kPrize : 0) << report->dump();
    }
    fs::remove_all(FreshDir("first").parent_path());
}

TEST(OnlineVersus, ARivalLostMidMatchIsReplacedByABotThatGoesOnFromItsTotal) {
    ServerProcess server;
    ASSERT_TRUE(server.Started());
    QuickMatchPlayer first(FreshDir("stays"), server.Port());
    std::this_thread::sleep_for(std::chrono::seconds(2));
    QuickMatchPlayer second(FreshDir("leaves"), server.Port());
    std::this_thread::sleep_for(std::chrono::seconds(40));  // a few rounds into the match
    const std::string leaverName = second.ProfileName();
    second.Kill();
    ASSERT_EQ(first.Wait(), 0);

    const nlohmann::json a = first.Report();
    ASSERT_TRUE(a.contains("opponent")) << a.dump();
    EXPECT_FALSE(leaverName.empty());
    EXPECT_EQ(a["opponent"]["name"], leaverName) << "the bot took the leaver's identity";
    int sum = 0;
    for (int shot : a["opponent"]["shots"]) {
        EXPECT_GE(shot, 0) << "the rival's total never fell back: " << a.dump();
        sum += shot;
    }
    EXPECT_EQ(a["opponentTotal"].get<float>(), static_cast<float>(sum));
    EXPECT_GT(sum, 0);
    fs::remove_all(FreshDir("stays").parent_path());
}

TEST(OnlineVersus, AServerLostMidMatchSendsBothPlayersBackToTheMenuWithTheirProfiles) {
    ServerProcess server;
    ASSERT_TRUE(server.Started());
    constexpr int kLimit = 60;
    QuickMatchPlayer first(FreshDir("lost-first"), server.Port(), kLimit);
    std::this_thread::sleep_for(std::chrono::seconds(2));
    QuickMatchPlayer second(FreshDir("lost-second"), server.Port(), kLimit);
    // The ready-up, the load and the countdown are over well within this; the match lasts longer.
    std::this_thread::sleep_for(std::chrono::seconds(30));
    server.Kill();
    ASSERT_EQ(first.Wait(), 0);
    ASSERT_EQ(second.Wait(), 0);
    for (const GameProcess* game : {&first, &second}) {
        EXPECT_NE(game->Log().find("The connection to the room server was lost during the match"),
                  std::string::npos);
        EXPECT_TRUE(game->Report().is_null()) << "no result for a match cut short";
        EXPECT_TRUE(game->SaveLoads());
    }
    fs::remove_all(FreshDir("lost-first").parent_path());
}

}  // namespace
}  // namespace stel

// Two copies of the game play one quick match against each other through a real room server.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/integration/ServerProcess.h"

namespace stel {
namespace {

namespace fs = std::filesystem;
// A whole match of five rounds on the wall clock, with the lobby's ready-up before it.
constexpr int kMatchLimitSeconds = 200;

// One headless copy of the game, autoplaying an online quick match from a fresh profile.
class GameProcess {
public:
    GameProcess(const fs::path& dir, uint16_t serverPort, int limitSeconds = kMatchLimitSeconds)
        : dir_(dir), limitSeconds_(limitSeconds) {
        fs::create_directories(dir);
        pid_ = fork();
        if (pid_ != 0) return;
        const std::string log = (dir / "game.log").string();
        freopen(log.c_str(), "w", stdout);
        freopen(log.c_str(), "a", stderr);
        std::vector<std::string> args{STELMARK_GAME_BINARY,
                                      "--headless",
                                      "--mode",
                                      "versus",
                                      "--online",
                                      "--server",
                                      "127.0.0.1:" + std::to_string(serverPort),
                                      "--autoplay",
                                      "--data-dir",
                                      dir.string(),
                                      "--report",
                                      (dir / "report.json").string(),
                                      "--seconds",
                                      std::to_string(limitSeconds)};
        std::vector<char*> argv;
        for (std::string& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    ~GameProcess() {
        if (pid_ <= 0) return;
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    // The exit status once the run ends within its limit (and a little more), else -1.
    int Wait() {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(limitSeconds_ + 20);
        int status = 0;
        while (std::chrono::steady_clock::now() < deadline) {
            if (waitpid(pid_, &status, WNOHANG) == pid_) {
                pid_ = -1;
                return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return -1;
    }
    nlohmann::json Report() const {
        std::ifstream in(dir_ / "report.json");
        return in ? nlohmann::json::parse(in, nullptr, false) : nlohmann::json();
    }

    std::string Log() const {
        std::ifstream in(dir_ / "game.log");
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // Whether the save file is there and the game would load it.
    bool SaveLoads() const {
        const std::string command = std::string(STELMARK_SAVE_BINARY) + " check '" +
                                    (dir_ / "GameStateqtr.Gd").string() + "' > /dev/null";
        return std::system(command.c_str()) == 0;
    }

    // The player's name as the saved profile holds it.
    std::string ProfileName() const {
        const std::string command =
            std::string(STELMARK_SAVE_BINARY) + " dump '" + (dir_ / "GameStateqtr.Gd").string() + "'";
        std::string text;
        if (FILE* out = popen(command.c_str(), "r")) {
            char buffer[4096];
            size_t n;
            while ((n = fread(buffer, 1, sizeof buffer, out)) > 0)
                text.append(buffer, n);
            pclose(out);
        }
        const nlohmann::json profile = nlohmann::json::parse(text, nullptr, false);
        return profile.is_object() ? profile.value("playerName", "") : "";
    }
    // Gone at once, as a player whose device dies.
    void Kill() {
        if (pid_ <= 0) return;
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }

private:
    fs::path dir_;
    int limitSeconds_;
    pid_t pid_ = -1;
};

fs::path FreshDir(const std::string& name) {
    fs::path dir = fs::temp_directory_path() / ("stelmark-online-" + std::to_string(getpid())) / name;
    fs::remove_all(dir);
    return dir;
}

TEST(OnlineVersus, TwoAutoplayersFinishOneQuickMatchAndAgreeOnEveryTotal) {
    ServerProcess server;
    ASSERT_TRUE(server.Started());
    GameProcess first(FreshDir("first"), server.Port());
    // The first copy's random join fails and it opens the room the second one then finds.
    std::this_thread::sleep_for(std::chrono::seconds(2));
    GameProcess second(FreshDir("second"), server.Port());
    ASSERT_EQ(first.Wait(), 0);
    ASSERT_EQ(second.Wait(), 0);

    const nlohmann::json a = first.Report(), b = second.Report();
    ASSERT_TRUE(a.contains("opponent")) << a.dump();
    ASSERT_TRUE(b.contains("opponent")) << b.dump();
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
    fs::remove_all(FreshDir("first").parent_path());
}

TEST(OnlineVersus, ARivalLostMidMatchIsReplacedByABotThatGoesOnFromItsTotal) {
    ServerProcess server;
    ASSERT_TRUE(server.Started());
    GameProcess first(FreshDir("stays"), server.Port());
    std::this_thread::sleep_for(std::chrono::seconds(2));
    GameProcess second(FreshDir("leaves"), server.Port());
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
    GameProcess first(FreshDir("lost-first"), server.Port(), kLimit);
    std::this_thread::sleep_for(std::chrono::seconds(2));
    GameProcess second(FreshDir("lost-second"), server.Port(), kLimit);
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

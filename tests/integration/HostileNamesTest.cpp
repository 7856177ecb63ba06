// Names that ask the text layout for glyphs of a hundred thousand pixels and more, planted by other
// players on a real server: a room in ROOMS and a leaderboard row in LEADERBOARD. The game shows them
// as typed, and plays on.
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <thread>

#include "replay/ReplayCodec.h"
#include "services/net/NetLimits.h"
#include "tests/integration/GameProcess.h"
#include "tests/integration/RawClient.h"
#include "tests/integration/ServerProcess.h"
#include "tests/support/RecordedReplay.h"

namespace stel {
namespace {

namespace fs = std::filesystem;
constexpr int kLimitSeconds = 90;
constexpr const char* kBoard = "stelmark_total_score";  // the build's leaderboard setting
const char* const kHostileNames[] = {"<size=100000>W", "<size=1e9>W"};

// Another player, connected as long as the game runs: the room it made and the account it signed up
// stay on the server.
std::unique_ptr<RawClient> Player(uint16_t port) {
    auto c = std::make_unique<RawClient>(port);
    EXPECT_TRUE(c->WaitConnected());
    c->Send(HelloMsg{NetLimits::kProtocolVersion, "1.0", "", "rival"});
    EXPECT_TRUE(c->Wait([&] { return c->Find<WelcomeMsg>() != nullptr; }));
    return c;
}

TEST(HostileNames, RoomsAndLeaderboardNamesThatAskForHugeGlyphsShowAsTypedAndTheGamePlaysOn) {
    const fs::path base = fs::temp_directory_path() / ("stelmark-hostile-names-" + std::to_string(getpid()));
    fs::remove_all(base);
    fs::create_directories(base);
    ServerProcess server({"--db", (base / "accounts.db").string()});
    ASSERT_TRUE(server.Started());
    std::vector<std::unique_ptr<RawClient>> others;
    // A ladder level autoplayed here: each planted row's score stands on its replay, as any score does.
    const std::optional<Replay> played = testing::RecordAutoplayed({"ladder", 5, 0, 1.0f});
    ASSERT_TRUE(played);
    for (const char* name : kHostileNames) {
        auto& maker = others.emplace_back(Player(server.Port()));
        RoomOptions two;
        two.maxPlayers = 2;
        maker->Send(CreateRoomMsg{name, two, {}});
        ASSERT_TRUE(maker->Wait([&] { return maker->Find<JoinedRoomMsg>() != nullptr; })) << name;
        auto& ranked = others.emplace_back(Player(server.Port()));
        ranked->Send(SignInMsg{"", "", name, "ie"});
        ranked->Send(ReportScoreMsg{kBoard, played->outcome.playerTotal, ReplayCodec::Encode(*played)});
        ASSERT_TRUE(ranked->Wait([&] { return ranked->Find<ScoreReportedMsg>() != nullptr; })) << name;
    }
    std::atomic<bool> done{false};
    std::thread keepAlive([&] {
        while (!done)
            for (auto& c : others)
                c->Poll(5);
    });

    const fs::path game = base / "game";
    ASSERT_TRUE(GameProcess::PrepareProfile(game, [](nlohmann::json& profile) {
        profile["playerName"] = "Marksman Quill";
        profile["isPlayerNameSet"] = true;
    }));
    std::vector<std::string> script{"expect PLAY", "click LEADERBOARD"};
    for (const char* name : kHostileNames)
        script.push_back(std::string("expect ") + name);
    script.insert(script.end(), {"click CLOSE", "click PLAY", "click ONLINE", "click ROOMS"});
    for (const char* name : kHostileNames)
        script.push_back(std::string("expect ") + name);
    script.insert(script.end(), {"expect 1 / 2", "wait 1"});
    GameProcess player(game,
                       {"--server", "127.0.0.1:" + std::to_string(server.Port()), "--ui-script",
                        GameProcess::WriteScript(base / "names.ui", script).string(), "--setting", "skipSplash=1"},
                       kLimitSeconds);
    const int status = player.Wait();
    done = true;
    keepAlive.join();
    EXPECT_EQ(status, 0) << player.Log();
    fs::remove_all(base);
}

}  // namespace
}  // namespace stel

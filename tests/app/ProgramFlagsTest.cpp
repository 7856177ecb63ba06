/*
 * Starts the built game as a separate process with different command lines and judges each run by
 * its exit status and by what it printed. Game assembles the command, and every test reads the
 * result it hands back. The runs that really play pass a --frames limit so that they end by
 * themselves, and a temporary data directory so that they start without saved data. The layout run
 * is also judged by the report file it leaves in that directory.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/platform/AtomicFile.h"

#include "tests/support/ProgramRun.h"
#include "tests/support/TempDataDir.h"

namespace stel {
namespace {

using RunResult = testing::ProgramResult;

// Runs the game with the given flags, stdout and stderr together.
RunResult Game(const std::string& flags, const std::string& serverAddress = "") {
    // A leading assignment in shell form holds for that one command alone; its trailing space
    // keeps it apart from the program's path.
    std::string env = serverAddress.empty() ? "" : "STELMARK_SERVER_ADDRESS=" + serverAddress + " ";
    return testing::RunProgram(env + STELMARK_BIN + " " + flags);
}

TEST(ProgramFlagsTest, HeadlessRunStopsAfterItsFramesAndLogsTheStart) {
    testing::TempDataDir dir;
    RunResult r = Game("--headless --frames 5 --seed 3 --data-dir " + dir.path());
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.output.find("Stelmark 1.0.0 started"), std::string::npos);
    EXPECT_NE(r.output.find("stopped after 5 frames"), std::string::npos);
}

TEST(ProgramFlagsTest, BadFlagsPrintOneLineAndTheUsageAndExitTwo) {
    for (const char* flags :
         {"--bogus", "--frames abc", "--seconds -1", "--mode golf", "--autoplay 2", "--then sideways",
          "--ui-script road.ui --autoplay", "--ui-script road.ui --then next", "--screen 1024",
          "--screen 10x10", "--screen 800x600x2"}) {
        RunResult r = Game(flags);
        EXPECT_EQ(r.status, 2) << flags;
        // Searching backwards from position 0 can match only at the very start, so nothing may be
        // printed ahead of the error line.
        EXPECT_EQ(r.output.rfind("stelmark: ", 0), 0u) << flags;
        EXPECT_NE(r.output.find("Usage:"), std::string::npos) << flags;
    }
}

// The first screen of a new player, laid out for a tall phone screen, as the layout check reads it.
TEST(ProgramFlagsTest, LayoutWritesTheFaultsOfTheScreenShowingAtTheScreenSizeAsked) {
    testing::TempDataDir dir;
    const std::string report = dir.File("layout.json");
    RunResult r =
        Game("--headless --frames 30 --screen 720x1280 --layout " + report + " --data-dir " + dir.path());
    ASSERT_EQ(r.status, 0) << r.output;
    const std::optional<std::string> text = AtomicFile::Read(report);
    ASSERT_TRUE(text) << r.output;
    // With exceptions off, broken text parses to a discarded value, which is not an object, so the
    // next assertion fails and shows the text.
    const auto json = nlohmann::json::parse(*text, nullptr, false);
    ASSERT_TRUE(json.is_object()) << *text;
    EXPECT_EQ(json["screen"], nlohmann::json::array({720, 1280}));
    EXPECT_TRUE(json["faults"].is_array());
}

TEST(ProgramFlagsTest, HelpExitsCleanly) {
    RunResult r = Game("--help");
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.output.find("--headless"), std::string::npos);
}

TEST(ProgramFlagsTest, HostedServerRunsForTheWholeRun) {
    testing::TempDataDir dir;
    RunResult r = Game("--headless --host --frames 3 --data-dir " + dir.path(), "127.0.0.1:27391");
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.output.find("listening on 127.0.0.1:27391"), std::string::npos);
    EXPECT_NE(r.output.find("stopped"), std::string::npos);
}

}  // namespace
}  // namespace stel

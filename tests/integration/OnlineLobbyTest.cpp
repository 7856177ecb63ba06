// The online lobby as players take it: copies of the game driven by UI scripts through their screens,
// meeting in rooms of a real room server.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/integration/GameProcess.h"
#include "tests/integration/ServerProcess.h"

namespace stel {
namespace {

namespace fs = std::filesystem;
constexpr int kLobbyLimitSeconds = 90;
// Logged when the bot takes the empty seat and the entry fee is paid.
constexpr const char* kBotSeated = "(versus entry fee)";

fs::path LobbyDir(const std::string& name) {
    fs::path dir = fs::temp_directory_path() / ("stelmark-lobby-" + std::to_string(getpid())) / name;
    fs::remove_all(dir);
    return dir;
}

// A copy of the game playing one of the road scripts against the server.
class ScriptedPlayer : public GameProcess {
public:
    ScriptedPlayer(const fs::path& dir, const std::string& script, uint16_t serverPort)
        : GameProcess(dir,
                      {"--server", "127.0.0.1:" + std::to_string(serverPort), "--ui-script",
                       std::string(STELMARK_ROAD_SCRIPTS) + "/" + script, "--seconds",
                       std::to_string(kLobbyLimitSeconds)},
                      kLobbyLimitSeconds) {}
};

class OnlineLobby : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(server.Started()); }
    void TearDown() override { fs::remove_all(LobbyDir("any").parent_path()); }
    ServerProcess server;
};

TEST_F(OnlineLobby, ARoomMadeByNameIsJoinedFromTheListAndTheMatchStartsWhenBothAreReady) {
    // Started together: the guest's room list shows Range7 as soon as it is made.
    ScriptedPlayer host(LobbyDir("host"), "online_create_range7.ui", server.Port());
    ScriptedPlayer guest(LobbyDir("guest"), "online_join_from_the_list.ui", server.Port());
    EXPECT_EQ(host.Wait(), 0) << host.Log();
    EXPECT_EQ(guest.Wait(), 0) << guest.Log();
    for (const GameProcess* game : {&host, &guest})
        EXPECT_EQ(game->Log().find(kBotSeated), std::string::npos) << "a human rival, no bot";
}

TEST_F(OnlineLobby, ARivalWhoLeavesJustBeforeTheStartLeavesTheRoomWaitingForTheBot) {
    ScriptedPlayer host(LobbyDir("host"), "online_host_of_a_rival_who_goes.ui", server.Port());
    ScriptedPlayer rival(LobbyDir("rival"), "online_rival_who_goes.ui", server.Port());
    EXPECT_EQ(rival.Wait(), 0) << rival.Log();
    EXPECT_EQ(host.Wait(), 0) << host.Log();
    EXPECT_NE(host.Log().find(kBotSeated), std::string::npos) << host.Log();
}

TEST_F(OnlineLobby, ALoneRoomGetsABotAfterItsWaitAndIsThenClosedToOthers) {
    ScriptedPlayer lone(LobbyDir("lone"), "online_lone_room.ui", server.Port());
    ASSERT_TRUE(lone.WaitForLog(kBotSeated, 60)) << lone.Log();
    ScriptedPlayer visitor(LobbyDir("visitor"), "online_rooms_empty.ui", server.Port());
    EXPECT_EQ(visitor.Wait(), 0) << visitor.Log();
    EXPECT_EQ(lone.Wait(), 0) << lone.Log();
}

TEST_F(OnlineLobby, AQuickMatchMeetsOnlyARivalOfTheSameWeaponTier) {
    // The strongest weapon unlocked and equipped: a higher tier.
    const fs::path strongDir = LobbyDir("strong");
    ASSERT_TRUE(GameProcess::PrepareProfile(strongDir, [](nlohmann::json& profile) {
        nlohmann::json& weapons = profile["PlayersList"];
        weapons.back()["isLocked"] = false;
        profile["CurrentSelectedCharacter"] = weapons.back()["ID"];
    }));
    // Started together, the other two ask a moment after the first, whose room then waits for a rival:
    // only the one of its tier joins it.
    ScriptedPlayer first(LobbyDir("first"), "online_quick_match.ui", server.Port());
    ScriptedPlayer strong(strongDir, "online_quick_match_a_moment_later.ui", server.Port());
    ScriptedPlayer second(LobbyDir("second"), "online_quick_match_a_moment_later.ui", server.Port());
    for (GameProcess* game : {&first, &strong, &second})
        EXPECT_EQ(game->Wait(), 0) << game->Log();
    EXPECT_EQ(first.Log().find(kBotSeated), std::string::npos) << first.Log();
    EXPECT_EQ(second.Log().find(kBotSeated), std::string::npos) << second.Log();
    EXPECT_NE(strong.Log().find("Player Rank 7"), std::string::npos) << strong.Log();
    EXPECT_NE(strong.Log().find(kBotSeated), std::string::npos) << "alone in its tier: " << strong.Log();
}

TEST_F(OnlineLobby, ATakenRoomNameIsRefusedWithItsCrossAndAnEmptyRoomCanBeLeft) {
    ScriptedPlayer host(LobbyDir("host"), "online_lone_room.ui", server.Port());
    ASSERT_TRUE(host.WaitForLog("net: connected to master", 40)) << host.Log();
    ScriptedPlayer second(LobbyDir("second"), "online_room_name_taken.ui", server.Port());
    EXPECT_EQ(second.Wait(), 0) << second.Log();
    EXPECT_EQ(host.Wait(), 0) << host.Log();
}

TEST(OnlineLobbyWithoutServer, AConnectionThatNeverCompletesLeavesAPopUpThatCanBeClosed) {
    // A loopback port nobody serves: the connection attempt goes unanswered.
    ScriptedPlayer stalled(LobbyDir("stalled"), "online_connecting_stalls.ui", 9);
    EXPECT_EQ(stalled.Wait(), 0) << stalled.Log();
    fs::remove_all(LobbyDir("any").parent_path());
}

}  // namespace
}  // namespace stel

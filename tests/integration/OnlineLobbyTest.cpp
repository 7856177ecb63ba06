// The online lobby as players take it: copies of the game driven by UI scripts through their screens,
// meeting in rooms of a real room server.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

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

// A copy playing a road script that plays an online match to its end and back to the menu, with its
// report; a whole match of five rounds on the wall clock, the bot's wait before it when it comes.
class MatchPlayer : public GameProcess {
public:
    static constexpr int kLimitSeconds = 200;
    MatchPlayer(const fs::path& dir, const std::string& script, uint16_t serverPort)
        : GameProcess(dir,
                      {"--server", "127.0.0.1:" + std::to_string(serverPort), "--ui-script",
                       std::string(STELMARK_ROAD_SCRIPTS) + "/" + script, "--report",
                       (dir / "report.json").string(), "--seconds", std::to_string(kLimitSeconds)},
                      kLimitSeconds) {}
    // The one match the script played; null when there is none.
    nlohmann::json Match() const {
        const nlohmann::json report = Report();
        return report.is_object() && report["matches"].size() == 1 ? report["matches"][0] : nlohmann::json();
    }
};

int Sum(const nlohmann::json& shots) {
    int sum = 0;
    for (const nlohmann::json& shot : shots)
        sum += shot["score"].get<int>();
    return sum;
}

void ExpectSameWind(const nlohmann::json& a, const nlohmann::json& b, const std::string& what) {
    EXPECT_EQ(a["windStrength"], b["windStrength"]) << what;
    EXPECT_EQ(a["windAngle"], b["windAngle"]) << what;
}

// Five turns each, every total the sum of its turns' scores, and each round's one wind shown for both of
// its turns: the player's and then the rival's.
void ExpectTurnsAndWinds(const nlohmann::json& match) {
    ASSERT_EQ(match["shots"].size(), 5u) << match.dump(2);
    ASSERT_EQ(match["rivalShots"].size(), 5u) << match.dump(2);
    EXPECT_EQ(match["playerTotal"].get<float>(), static_cast<float>(Sum(match["shots"])));
    EXPECT_EQ(match["opponentTotal"].get<float>(), static_cast<float>(Sum(match["rivalShots"])));
    for (size_t round = 0; round < 5; ++round)
        ExpectSameWind(match["shots"][round], match["rivalShots"][round],
                       "round " + std::to_string(round + 1));
}

// The prize of a versus level 1 win, and what the profile kept: the gold the report ends on.
void ExpectPaid(const MatchPlayer& player, const nlohmann::json& match, int goldBefore) {
    constexpr int kPrize = 2 * 100;
    EXPECT_EQ(match["level"], 1);
    EXPECT_EQ(match["goldBefore"], goldBefore);
    EXPECT_EQ(match["reward"], match["isPlayerWin"].get<bool>() ? kPrize : 0) << match.dump(2);
    const nlohmann::json profile = player.Profile();
    EXPECT_EQ(profile["PlayerGold"], match["goldAfter"]);
    EXPECT_EQ(profile["multiplayerLevel"], 1) << "the results recorded the match";
}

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

// Two players press QUICK MATCH in the same second, each from a fresh profile, one after naming
// themselves: they meet in one room, play one match to its end and agree on every turn: each sees the
// other's name, the same totals and the same wind for each turn. A match of humans takes no fee.
TEST_F(OnlineLobby, TwoQuickMatchesAskedInTheSameSecondMeetAndPlayOneMatchToTheEnd) {
    MatchPlayer first(LobbyDir("first"), "online_quick_match_played.ui", server.Port());
    MatchPlayer named(LobbyDir("named"), "online_named_quick_match_played.ui", server.Port());
    ASSERT_EQ(first.Wait(), 0) << first.Log();
    ASSERT_EQ(named.Wait(), 0) << named.Log();
    for (const GameProcess* game : {&first, &named})
        EXPECT_EQ(game->Log().find(kBotSeated), std::string::npos) << "a bot seated: " << game->Log();
    const nlohmann::json a = first.Match(), b = named.Match();
    ASSERT_TRUE(a.contains("opponent") && b.contains("opponent")) << a.dump(2) << b.dump(2);
    EXPECT_EQ(b["playerName"], "Ace Shot");
    EXPECT_EQ(a["opponent"]["name"], b["playerName"]);
    EXPECT_EQ(b["opponent"]["name"], a["playerName"]);
    EXPECT_EQ(a["playerTotal"], b["opponentTotal"]);
    EXPECT_EQ(b["playerTotal"], a["opponentTotal"]);
    for (const nlohmann::json* match : {&a, &b})
        ExpectTurnsAndWinds(*match);
    for (size_t turn = 0; turn < 5; ++turn) {
        ExpectSameWind(a["shots"][turn], b["rivalShots"][turn],
                       "the first player's turn " + std::to_string(turn));
        ExpectSameWind(b["shots"][turn], a["rivalShots"][turn],
                       "the named player's turn " + std::to_string(turn));
    }
    const bool tie = a["playerTotal"] == a["opponentTotal"];
    EXPECT_TRUE(tie ? a["isPlayerWin"] == true && b["isPlayerWin"] == true
                    : a["isPlayerWin"] != b["isPlayerWin"]);
    ExpectPaid(first, a, 500);
    ExpectPaid(named, b, 500);
    EXPECT_EQ(named.ProfileName(), "Ace Shot");
}

// Nobody else searches: a quick match asked after naming oneself and a room made by name each get the
// bot after the wait, which plays its turns to the end; each pays its fee before the match, the prize on
// a win, and leaves its room for the menu.
TEST_F(OnlineLobby, AQuickMatchAndACreatedRoomThatTheBotFillsArePlayedToTheEnd) {
    MatchPlayer quick(LobbyDir("quick"), "online_named_quick_match_played.ui", server.Port());
    MatchPlayer room(LobbyDir("room"), "online_lone_room_played.ui", server.Port());
    ASSERT_EQ(quick.Wait(), 0) << quick.Log();
    ASSERT_EQ(room.Wait(), 0) << room.Log();
    constexpr int kFee = 100;
    for (const MatchPlayer* player : {&quick, &room}) {
        EXPECT_NE(player->Log().find(kBotSeated), std::string::npos) << player->Log();
        const nlohmann::json match = player->Match();
        ASSERT_TRUE(match.contains("opponent")) << player->Log();
        EXPECT_FALSE(match["opponent"]["name"].get<std::string>().empty());
        ExpectTurnsAndWinds(match);
        ExpectPaid(*player, match, 500 - kFee);
    }
    EXPECT_EQ(quick.Match()["playerName"], "Ace Shot");
    EXPECT_EQ(quick.ProfileName(), "Ace Shot");
}

TEST(OnlineLobbyWithoutServer, AConnectionThatNeverCompletesLeavesAPopUpThatCanBeClosed) {
    // A loopback port nobody serves: the connection attempt goes unanswered.
    ScriptedPlayer stalled(LobbyDir("stalled"), "online_connecting_stalls.ui", 9);
    EXPECT_EQ(stalled.Wait(), 0) << stalled.Log();
    fs::remove_all(LobbyDir("any").parent_path());
}

}  // namespace
}  // namespace stel

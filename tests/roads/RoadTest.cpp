#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "match/MConstants.h"
#include "tests/roads/UiRoad.h"

namespace stel {
namespace {

using testing::EveryModeOpen;
using testing::RoadResult;
using testing::UiRoad;

// Read from the shipped catalogue at each call, so the expected sums follow a change of the
// starting gold. A missing file or key throws and fails the calling test.
int FreshProfileGold() {
    std::ifstream catalogue(std::string(STELMARK_CONTENT_DIR) + "/catalogue.json");
    return nlohmann::json::parse(catalogue).at("PlayerGold").get<int>();
}

TEST(MenuRoadTest, AFreshProfilePlaysRifleLevelOneFromTheSplashThenTheNextAndBackToTheMenu) {
    RoadResult r = UiRoad("fresh_rifle_ladder.ui").Run();
    ASSERT_EQ(r.status, 0) << r.output;
    ASSERT_TRUE(r.profile) << r.output;
    // If the report has no such key, this lookup yields a null, whose size is 0, so the assertion
    // below stops the test before anything is indexed.
    const nlohmann::json& matches = r.report["matches"];
    ASSERT_EQ(matches.size(), 2u) << r.report.dump(2);
    int paid = 0;
    // Level n is match n - 1 and unlocks level n + 1, so after levels 1 and 2 the profile must
    // stand on 3.
    for (int level : {1, 2}) {
        const nlohmann::json& match = matches[level - 1];
        EXPECT_EQ(match["mode"], "ladder");
        EXPECT_EQ(match["level"], level);
        EXPECT_EQ(match["isPlayerWin"], true);
        EXPECT_GT(match["reward"].get<int>(), 0) << "level " << level << " paid nothing";
        EXPECT_EQ(match["unlockedLevel"], level + 1);
        paid += match["reward"].get<int>();
    }
    EXPECT_EQ(matches[0]["goldBefore"], FreshProfileGold());
    // Nothing may be paid or charged between the two matches; with the sum below, this ties every
    // coin to a reported reward.
    EXPECT_EQ(matches[1]["goldBefore"], matches[0]["goldAfter"]);
    EXPECT_EQ(r.profile->PlayerGold, FreshProfileGold() + paid);
    EXPECT_EQ(r.profile->LastUnlockedLevel, 3);
}

TEST(MenuRoadTest, AVersusLevelAgainstTheBotThroughTheLobbyTakesTheFeeAndPaysThePrize) {
    // EveryModeOpen changes the profile, yet the sums below start from FreshProfileGold, so it
    // must leave PlayerGold alone.
    RoadResult r = UiRoad("versus_bot_fee_and_prize.ui").WithProfile(EveryModeOpen).Run();
    ASSERT_EQ(r.status, 0) << r.output;
    ASSERT_TRUE(r.profile) << r.output;
    ASSERT_EQ(r.report["matches"].size(), 1u) << r.report.dump(2);
    const nlohmann::json& match = r.report["matches"][0];
    const int fee = MConstants::GetMTEntryFee(1);
    EXPECT_EQ(match["mode"], "versus");
    EXPECT_EQ(match["level"], 1);
    ASSERT_EQ(match["isPlayerWin"], true) << r.report.dump(2);
    EXPECT_TRUE(match.contains("opponent")) << r.report.dump(2);
    // The fee left the gold before the match began; the win paid twice the fee.
    EXPECT_EQ(match["goldBefore"], FreshProfileGold() - fee);
    EXPECT_EQ(match["reward"], 2 * fee);
    // With starting gold G and fee F, the match begins at G - F and the win pays 2F, which leaves
    // G + F: a net gain of one fee.
    EXPECT_EQ(r.profile->PlayerGold, FreshProfileGold() + fee);
    EXPECT_EQ(r.profile->LastUnlockedLevelMultiPlayer, 2);
}

TEST(MenuRoadTest, BottlesAndRushAreReachedFromTheModeScreenAndPayWithNoFee) {
    RoadResult r = UiRoad("bottles_then_rush.ui").WithProfile(EveryModeOpen).Run();
    ASSERT_EQ(r.status, 0) << r.output;
    ASSERT_TRUE(r.profile) << r.output;
    const nlohmann::json& matches = r.report["matches"];
    ASSERT_EQ(matches.size(), 2u) << r.report.dump(2);
    EXPECT_EQ(matches[0]["mode"], "bottle");
    EXPECT_EQ(matches[1]["mode"], "rush");
    // The first match starts with the whole starting gold, which is what shows that no fee was
    // taken on the way in.
    EXPECT_EQ(matches[0]["goldBefore"], FreshProfileGold());
    EXPECT_EQ(matches[1]["goldBefore"], matches[0]["goldAfter"]);
    for (const nlohmann::json& match : matches) {
        EXPECT_EQ(match["level"], 1);
        EXPECT_EQ(match["isPlayerWin"], true);
        EXPECT_GT(match["reward"].get<int>(), 0);
    }
    EXPECT_EQ(r.profile->PlayerGold,
              FreshProfileGold() + matches[0]["reward"].get<int>() + matches[1]["reward"].get<int>());
    // Bottles and rush each keep their own unlocked level, so winning level 1 of both moves each
    // counter to 2 on its own.
    EXPECT_EQ(r.profile->LastUnlockedLevelBottle, 2);
    EXPECT_EQ(r.profile->LastUnlockedLevelRush, 2);
}

// The won rush pays its prize, and DOUBLE IT on the player's card pays it once more; the second press finds
// no button, neither on the player's card nor under the bot's.
TEST(MatchRoadTest, ARushPrizeIsDoubledOnceAndDoubleItIsThenGone) {
    RoadResult r =
        UiRoad("rush_double_it_twice.ui").WithProfile(EveryModeOpen).Flags("--mode rush --level 1").Run();
    EXPECT_EQ(r.status, 3) << r.output;
    EXPECT_NE(r.output.find("line 8: click DOUBLE IT: no button \"DOUBLE IT\" to press"), std::string::npos)
        << r.output;
    ASSERT_TRUE(r.profile) << r.output;
    ASSERT_EQ(r.report["matches"].size(), 1u) << r.report.dump(2);
    const nlohmann::json& match = r.report["matches"][0];
    ASSERT_EQ(match["isPlayerWin"], true) << r.report.dump(2);
    const int prize = 2 * MConstants::GetMTEntryFee(1);
    EXPECT_EQ(match["goldBefore"], FreshProfileGold()) << "rush takes no fee";
    EXPECT_EQ(match["reward"], 2 * prize) << "the prize and its double, once";
    EXPECT_EQ(r.profile->PlayerGold, FreshProfileGold() + 2 * prize);
}

TEST(MenuRoadTest, TheModeScreensOnlineLeadsToQuickMatchRoomsAndRoomCreation) {
    RoadResult r = UiRoad("online_choice.ui").Run();
    // Status 0 is the main check here, since a step that fails ends the run with 3. No match may
    // have been reported on the way.
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(r.report["matches"].size(), 0u) << r.report.dump(2);
}

TEST(MenuRoadTest, TheBackKeyFromEveryPanelReachesTheExitDialog) {
    RoadResult r = UiRoad("back_key_every_panel.ui").WithProfile(EveryModeOpen).Run();
    EXPECT_EQ(r.status, 0) << r.output;
    // Backing out of the panels must not start a match by accident, so the report has to stay
    // empty.
    EXPECT_EQ(r.report["matches"].size(), 0u) << r.report.dump(2);
}

// A match straight from the command line, then its game-over screen.
TEST(MatchRoadTest, LadderLevelOneIsWonClaimedPlainlyAndLeadsToTheNextLevel) {
    // The flags open the match directly, so the script needs no steps through the splash and the
    // menus.
    RoadResult r = UiRoad("match_ladder_claim_next.ui").Flags("--mode ladder --level 1").Run();
    ASSERT_EQ(r.status, 0) << r.output;
    ASSERT_TRUE(r.profile) << r.output;
    ASSERT_EQ(r.report["matches"].size(), 1u) << r.report.dump(2);
    const nlohmann::json& match = r.report["matches"][0];
    EXPECT_EQ(match["mode"], "ladder");
    EXPECT_EQ(match["level"], 1);
    EXPECT_EQ(match["isPlayerWin"], true);
    EXPECT_EQ(match["goldBefore"], FreshProfileGold());
    EXPECT_GT(match["reward"].get<int>(), 0);
    // The report's gold is what was saved after the claim, not what showed before it.
    EXPECT_EQ(r.profile->PlayerGold, FreshProfileGold() + match["reward"].get<int>());
    EXPECT_EQ(match["goldAfter"], r.profile->PlayerGold);
    EXPECT_EQ(r.profile->LastUnlockedLevel, 2);
    EXPECT_EQ(match["unlockedLevel"], 2);
}

// The level played by hand with the mouse and the keyboard before the autoplayer takes over: the aims
// let go over CANCEL or lowered by the back key fired nothing (the script expects the counter unmoved),
// the pause panel came and went by the back key, and the shot fired by hand counts with the rest.
TEST(MatchRoadTest, TheScopeIsCancelledByReleaseOverCancelAndByTheBackKeyWhichThenPausesAndResumes) {
    RoadResult r = UiRoad("match_aim_controls.ui").Flags("--mode ladder --level 1").Run();
    ASSERT_EQ(r.status, 0) << r.output;
    ASSERT_TRUE(r.profile) << r.output;
    ASSERT_EQ(r.report["matches"].size(), 1u) << r.report.dump(2);
    const nlohmann::json& match = r.report["matches"][0];
    int autoplayed = 0;
    for (const nlohmann::json& shot : match["shots"])
        autoplayed += shot["score"].get<int>();
    EXPECT_GT(match["total"].get<float>(), static_cast<float>(autoplayed)) << "the shot by hand scored too";
    EXPECT_LE(match["shots"].size(), 4u) << "one of the five shots was the one fired by hand";
    EXPECT_EQ(match["isPlayerWin"], true);
    EXPECT_EQ(r.profile->LastUnlockedLevel, 2);
    EXPECT_EQ(r.profile->PlayerGold, FreshProfileGold() + match["reward"].get<int>());
}

TEST(MatchRoadTest, LadderLevelOneIsDoubledThroughClaimMoreWatchedToItsReward) {
    RoadResult r = UiRoad("ladder_claim_more.ui").Flags("--mode ladder --level 1").Run();
    ASSERT_EQ(r.status, 0) << r.output;
    ASSERT_TRUE(r.profile) << r.output;
    ASSERT_EQ(r.report["matches"].size(), 1u) << r.report.dump(2);
    const nlohmann::json& match = r.report["matches"][0];
    // The level's reward: 50 a star and 100 on levels 1 to 5. Every meter slot multiplies it by 2 to 6.
    const int base = match["stars"].get<int>() * 50 + 100;
    // Measured from the saved profile, not taken from the report, so the next check compares two
    // separate sources.
    const int paid = r.profile->PlayerGold - FreshProfileGold();
    EXPECT_EQ(match["reward"], paid);
    // Which slot the meter stops on is left open, so any whole multiple from 2 to 6 passes. With 3
    // stars the base is 250, and the claim may pay from 500 to 1500.
    EXPECT_EQ(paid % base, 0) << paid;
    EXPECT_GE(paid / base, 2) << paid;
    EXPECT_LE(paid / base, 6) << paid;
    EXPECT_EQ(r.profile->LastUnlockedLevel, 2);
}

TEST(MatchRoadTest, WithAdvertsOffTheLadderRewardIsClaimedPlainlyAndTheMenuIsReached) {
    RoadResult r =
        UiRoad("ladder_adverts_off.ui").Flags("--mode ladder --level 1 --setting adsMode=off").Run();
    ASSERT_EQ(r.status, 0) << r.output;
    ASSERT_TRUE(r.profile) << r.output;
    // The same base as for the doubled claim, here paid exactly once: 3 stars give 250.
    const int base = r.report["matches"][0]["stars"].get<int>() * 50 + 100;
    EXPECT_EQ(r.profile->PlayerGold, FreshProfileGold() + base);
}

TEST(MatchRoadTest, AFailingStepExitsThreeNamingItAndTheLabelsOnTheScreen) {
    RoadResult r = UiRoad("fails_on_a_missing_button.ui").Flags("--mode ladder --level 1").Run();
    // Status 3 means a step of a readable script failed, while 2 in the next test means the script
    // could not be read at all.
    EXPECT_EQ(r.status, 3);
    // The message is matched word for word, including the script line, the label and the 20 s
    // wait, so rewording it in the runner breaks this test.
    EXPECT_NE(
        r.output.find("line 2: click NO SUCH BUTTON: no button \"NO SUCH BUTTON\" to press within 20 s"),
        std::string::npos)
        << r.output;
    // Only the first label is pinned, so others may follow it on the screen.
    EXPECT_NE(r.output.find("visible labels: \"SHOTS\""), std::string::npos) << r.output;
    // The report is written even when the run fails, and the unfinished match is not in it. The
    // nested braces build an object with the one key "matches", and the comparison rejects any
    // further key.
    EXPECT_EQ(r.report, nlohmann::json({{"matches", nlohmann::json::array()}}));
}

TEST(MatchRoadTest, AScriptThatCannotBeReadExitsTwo) {
    RoadResult r = UiRoad("no_such_script.ui").Run();
    // Nothing beyond the status and the message is checked, as no road was played.
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.output.find("cannot read"), std::string::npos) << r.output;
}

// Rifle 7 bought for 2500, equipped and upgraded twice at 600 each: range 44 gains 6, then 7.
TEST(MenuRoadTest, RifleSevenIsBoughtEquippedAndUpgradedTwiceAndTheProfileKeepsIt) {
    RoadResult r = UiRoad("weapon_buy_upgrade_equip.ui")
                       .WithProfile([](PlayerDataSerializeable& p) {
                           p.PlayerGold = 5000;
                           // Starts on rifle 1, so ending on 7 shows that the script equipped the
                           // new rifle.
                           p.CurrentSelectedCharacter = 1;
                       })
                       .Run();
    ASSERT_EQ(r.status, 0) << r.output;
    ASSERT_TRUE(r.profile) << r.output;
    // Rifles are numbered from 1 and the list from 0, so rifle 7 is at index 6. at() throws on a
    // list that is too short instead of reading past its end.
    const SCPlayerDataContainer& rifle = r.profile->PlayersList.at(6);
    // 5000 - 2500 - 1200 leaves 1300, so a price charged twice or an upgrade given free would
    // show.
    EXPECT_EQ(r.profile->PlayerGold, 5000 - 2500 - 2 * 600);
    EXPECT_FALSE(rifle.isLocked);
    EXPECT_EQ(rifle.UpgradeLevel, 2);
    EXPECT_EQ(rifle.Range, 57.0f);
    EXPECT_EQ(r.profile->CurrentSelectedCharacter, 7);
    // Its Health of 600 sets the match rank for matchmaking.
    EXPECT_NE(r.output.find("Player Rank 4"), std::string::npos) << r.output;
}

// The rifle the first win grants, seen on the weapon screen, equipped there and played on level 2; the
// reward of level 1 was paid before the game-over screen left for the menus.
TEST(MenuRoadTest, TheRifleOfTheFirstWinIsShownOnTheWeaponScreenEquippedAndPlayed) {
    RoadResult r = UiRoad("first_win_rifle_showcase.ui").Run();
    ASSERT_EQ(r.status, 0) << r.output;
    ASSERT_TRUE(r.profile) << r.output;
    const nlohmann::json& matches = r.report["matches"];
    ASSERT_EQ(matches.size(), 2u) << r.report.dump(2);
    EXPECT_GT(matches[0]["reward"].get<int>(), 0);
    // The grant and the visit to the weapon screen must cost nothing: level 2 starts with the
    // starting gold plus the first reward, no less.
    EXPECT_EQ(matches[1]["goldBefore"], FreshProfileGold() + matches[0]["reward"].get<int>());
    EXPECT_EQ(matches[1]["level"], 2);
    const int granted = 7;  // the first rifle a fresh profile does not own
    // The selected character is a number from 1 while the list counts from 0, hence the - 1 here
    // and none in the next check.
    EXPECT_FALSE(r.profile->PlayersList.at(granted - 1).isLocked);
    EXPECT_EQ(r.profile->CurrentSelectedCharacter, granted);
    EXPECT_EQ(r.profile->PlayerGold, matches[1]["goldAfter"]);
}

// The second range bought for 1500 of 2000 gold, and two ladder levels won on it.
TEST(MenuRoadTest, ARangeIsBoughtFromTheLevelScreenAndTheLadderIsPlayedThere) {
    RoadResult r = UiRoad("environment_buy_and_play.ui")
                       .WithProfile([](PlayerDataSerializeable& p) { p.PlayerGold = 2000; })
                       .Run();
    ASSERT_EQ(r.status, 0) << r.output;
    ASSERT_TRUE(r.profile) << r.output;
    const nlohmann::json& matches = r.report["matches"];
    ASSERT_EQ(matches.size(), 2u) << r.report.dump(2);
    for (const nlohmann::json& match : matches) {
        EXPECT_EQ(match["mode"], "ladder");
        EXPECT_EQ(match["isPlayerWin"], true);
        // The scene shows that the bought range was really loaded, which the saved
        // CurrentEnvironment alone would not prove.
        EXPECT_EQ(match["scene"], "GreenRaceTrack") << "level " << match["level"];
    }
    EXPECT_EQ(matches[0]["goldBefore"], 2000 - 1500);
    // Index 1 is range 2. The third range, at index 2, must stay locked, so the purchase opened
    // just the one paid for.
    EXPECT_FALSE(r.profile->envioronmentList.at(1).isLocked);
    EXPECT_TRUE(r.profile->envioronmentList.at(2).isLocked);
    EXPECT_EQ(r.profile->CurrentEnvironment, 2);
    EXPECT_EQ(r.profile->PlayerGold, matches[1]["goldAfter"]);
}

// The third range bought with exactly its price from the main menu, then reached again from the mode
// screen: both times the rifle ladder is played there, at the level the player stands on.
TEST(MenuRoadTest, TheMainMenuAndTheModeScreenLeadToTheRangesAndTheirMatches) {
    // Being constexpr, it can be used in the lambda below without a capture; as a plain int it
    // would have to be captured.
    constexpr int price = 3000;
    RoadResult r = UiRoad("ranges_from_menu_and_modes.ui")
                       .WithProfile([](PlayerDataSerializeable& p) { p.PlayerGold = price; })
                       .Run();
    ASSERT_EQ(r.status, 0) << r.output;
    ASSERT_TRUE(r.profile) << r.output;
    const nlohmann::json& matches = r.report["matches"];
    ASSERT_EQ(matches.size(), 2u) << r.report.dump(2);
    for (int level : {1, 2}) {
        const nlohmann::json& match = matches[level - 1];
        EXPECT_EQ(match["mode"], "ladder");
        EXPECT_EQ(match["level"], level);
        EXPECT_EQ(match["scene"], "Track01_Mobile") << "level " << level;
        EXPECT_EQ(match["isPlayerWin"], true);
    }
    // Exactly the price was in hand, so the purchase must succeed and leave 0. The second match
    // then starts with the first reward and nothing else, which also shows that coming back to the
    // range is not charged again.
    EXPECT_EQ(matches[0]["goldBefore"], 0);
    EXPECT_EQ(matches[1]["goldBefore"], matches[0]["reward"]);
    EXPECT_FALSE(r.profile->envioronmentList.at(2).isLocked);
    // The second range is still locked, so ranges need not be bought in order.
    EXPECT_TRUE(r.profile->envioronmentList.at(1).isLocked);
    EXPECT_EQ(r.profile->CurrentEnvironment, 3);
    EXPECT_EQ(r.profile->LastUnlockedLevel, 3);
    EXPECT_EQ(r.profile->PlayerGold, matches[1]["goldAfter"]);
}

// A profile with gold, at rifle level 3 where the island opens, goes from the menu to the island, builds
// the first island whole, and comes back to find the island mission done; the gold saved is what the
// building left.
TEST(IslandRoadTest, TheFirstIslandIsBuiltWithGoldAndCountsForItsMission) {
    RoadResult r = UiRoad("island_first_island.ui")
                       .WithProfile([](PlayerDataSerializeable& p) {
                           p.PlayerGold = 2000;
                           p.LastUnlockedLevel = 3;
                       })
                       .Run();
    ASSERT_EQ(r.status, 0) << r.output;
    ASSERT_TRUE(r.profile && r.prefs.is_object()) << r.output;
    for (const char* object : {"Hut0", "Palm1", "Campfire2", "Fence3", "Well4", "Palm5", "Jetty6", "Flag7"})
        EXPECT_EQ(r.prefs.value(std::string("PalmCove") + object + "cmp", 0), 1) << object;
    EXPECT_EQ(r.prefs.value("PalmCovecmp", 0), 1);
    EXPECT_EQ(r.prefs.value("FishersBayHut0cmp", 0), 0);
    EXPECT_EQ(r.prefs.value("MissionCountBUILD_ISLAND", 0), 1);
    // Eight holds of 18 s at 7.5 gold a second.
    EXPECT_NEAR(r.profile->PlayerGold, 2000 - 8 * 135, 8);
}

// The hunt on rifle level 13: the autoplayer's head shots fell the deer and the golden rabbit, which
// fulfils the three hunting missions, and the golden rabbit's reward is claimed on the missions screen.
TEST(HuntRoadTest, HeadShotsOnTheHuntFulfilTheHuntingMissionsAndTheGoldenRabbitsRewardIsClaimed) {
    // A seed whose creatures wander within the autoplayer's reach for every kind of hunted head.
    RoadResult r = UiRoad("hunt_missions.ui").Flags("--mode ladder --level 13").Seed(4).Run();
    ASSERT_EQ(r.status, 0) << r.output;
    ASSERT_TRUE(r.profile && r.prefs.is_object()) << r.output;
    ASSERT_EQ(r.report["matches"].size(), 1u) << r.report.dump(2);
    const nlohmann::json& match = r.report["matches"][0];
    EXPECT_EQ(match["isPlayerWin"], true);
    // The targets of content/missions.json: three head shots, five animals, the golden rabbit.
    EXPECT_GE(r.prefs.value("MissionCountHIT_BRAINS", 0), 3) << r.prefs.dump(2);
    EXPECT_GE(r.prefs.value("MissionCountHUNT_ANIMALS", 0), 5) << r.prefs.dump(2);
    EXPECT_GE(r.prefs.value("MissionCountHUNT_GOLDEN_RABBIT", 0), 1) << r.prefs.dump(2);
    EXPECT_EQ(r.prefs.value("MissionClaimedHUNT_GOLDEN_RABBIT", 0), 1);
    EXPECT_EQ(r.profile->PlayerGold, FreshProfileGold() + match["reward"].get<int>() + 1500);
}

// A match's replay saved from its game-over screen is watched from the menu to its end, which pays,
// counts and reports nothing; the saved file plays back headless as it was recorded, to the same total.
TEST(ReplayRoadTest, AReplaySavedAtTheGameOverIsWatchedFromTheMenuAndPlaysBackAsRecorded) {
    UiRoad road("replay_saved_and_watched.ui");
    road.Flags("--mode ladder --level 4");
    RoadResult r = road.Run();
    ASSERT_EQ(r.status, 0) << r.output;
    ASSERT_TRUE(r.profile);
    ASSERT_EQ(r.report["matches"].size(), 1u) << r.report.dump(2);
    const nlohmann::json& match = r.report["matches"][0];
    EXPECT_EQ(r.profile->PlayerGold, match["goldAfter"]) << "watching paid nothing";
    EXPECT_EQ(r.prefs.value("MissionCountCOMPLETE_LEVELS", 0), 1) << "the replay counted for no mission";
    int levelStarts = 0;  // to each of the two services, once for the match played
    for (const testing::SentEvent& e : r.events)
        levelStarts += e.name == "level_start";
    EXPECT_EQ(levelStarts, 2) << "the replay reported no match";
    std::vector<std::filesystem::path> saved;
    for (const auto& entry : std::filesystem::directory_iterator(road.DataFile("replays")))
        saved.push_back(entry.path());
    ASSERT_EQ(saved.size(), 1u);
    const std::string report = road.DataFile("replay.json");
    const testing::ProgramResult check = testing::RunProgram(std::string(STELMARK_BIN) + " --headless --replay " +
                                                             saved[0].string() + " --report " + report);
    EXPECT_EQ(check.status, 0) << check.output;
    std::ifstream replayed(report);
    const nlohmann::json played = nlohmann::json::parse(replayed, nullptr, false);
    EXPECT_EQ(played["replay"]["playsBack"], true) << played.dump(2);
    EXPECT_EQ(played["total"], match["total"]);
    EXPECT_EQ(played["shots"].size(), match["shots"].size());
}

}  // namespace
}  // namespace stel

#include <gtest/gtest.h>

#include <fstream>

#include "tests/roads/UiRoad.h"

namespace stel {
namespace {

using testing::RoadResult;
using testing::UiRoad;

int FreshProfileGold() {
    std::ifstream catalogue(std::string(STELMARK_CONTENT_DIR) + "/catalogue.json");
    return nlohmann::json::parse(catalogue).at("PlayerGold").get<int>();
}

// Until the menus lead to a match: the match scene from the command line, then its game-over screen.
TEST(MatchRoadTest, LadderLevelOneIsWonClaimedPlainlyAndLeadsToTheNextLevel) {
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

TEST(MatchRoadTest, AFailingStepExitsThreeNamingItAndTheLabelsOnTheScreen) {
    RoadResult r = UiRoad("fails_on_a_missing_button.ui").Flags("--mode ladder --level 1").Run();
    EXPECT_EQ(r.status, 3);
    EXPECT_NE(
        r.output.find("line 2: click NO SUCH BUTTON: no button \"NO SUCH BUTTON\" to press within 20 s"),
        std::string::npos)
        << r.output;
    EXPECT_NE(r.output.find("visible labels: \"SHOTS\""), std::string::npos) << r.output;
    EXPECT_EQ(r.report, nlohmann::json({{"matches", nlohmann::json::array()}}));
}

TEST(MatchRoadTest, AScriptThatCannotBeReadExitsTwo) {
    RoadResult r = UiRoad("no_such_script.ui").Run();
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.output.find("cannot read"), std::string::npos) << r.output;
}

}  // namespace
}  // namespace stel

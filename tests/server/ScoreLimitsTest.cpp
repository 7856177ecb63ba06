// What the level catalogue lets a shot and a match score, which bounds the scores the server takes.
#include <gtest/gtest.h>

#include <fstream>

#include "server/ScoreLimits.h"

namespace stel {
namespace {

using nlohmann::json;

// Builds limits from a level catalogue and a list of boards, first from small in-memory samples
// and then from the content directory. A level is worth its number of shots times its best shot,
// and a board takes the highest level among the kinds it names. Input that cannot be used gives an
// empty result.
TEST(ScoreLimits, ABoardTakesTheBestTotalOfTheMatchesItCounts) {
    const json levels = {
        {"Levels", {{{"TotalRound", 5}, {"targets", {{{"kind", "ring"}}}}}}},
        {"BottleLevels",
         {{{"TotalRound", 6},
           {"targets", {{{"kind", "bottle"}, {"score", 6}}}},
           {"thrower", {{"bottles", 2}, {"score", 12}}}}}},
        {"Rush", {{{"TotalRound", 5}, {"time", 40.5}, {"targets", {{{"kind", "ring"}}}}}}},
    };
    const json boards = {{"ladder", {"Levels"}}, {"bottles", {"BottleLevels"}}, {"all", {"Levels", "Rush"}}};
    std::string error;
    auto limits = ScoreLimits::FromCatalogues(levels, boards, error);
    ASSERT_TRUE(limits) << error;
    EXPECT_EQ(limits->BestShot(), 12) << "a thrown bottle's score counts";
    // A ring without a score counts as 10, so five rounds give 5 * 10 = 50. The bottle level gives
    // 6 * 12 = 72, as the throw beats the target's 6.
    EXPECT_EQ(limits->BoardMaximum("ladder"), 50);
    EXPECT_EQ(limits->BoardMaximum("bottles"), 72);
    // Time bounds a rush level, not its TotalRound: whole seconds plus one, so 41 * 10 = 410. The
    // ladder's 50 is not added.
    EXPECT_EQ(limits->BoardMaximum("all"), 410) << "41 scored shots in 40.5 s of rush";
    EXPECT_FALSE(limits->BoardMaximum("versus")) << "a board the game does not have";
}

TEST(ScoreLimits, ABoardOfAKindTheCatalogueLacksOrAMalformedCatalogueIsRefused) {
    const json levels = {{"Levels", {{{"TotalRound", 5}, {"targets", json::array()}}}}};
    std::string error;
    EXPECT_FALSE(ScoreLimits::FromCatalogues(levels, {{"b", {"Hunting"}}}, error));
    EXPECT_NE(error.find("Hunting"), std::string::npos) << error;
    EXPECT_FALSE(ScoreLimits::FromCatalogues({{"Levels", {{{"TotalRound", "five"}}}}}, {{"b", {"Levels"}}}, error));
    EXPECT_FALSE(ScoreLimits::Load("/nonexistent", error));
}

TEST(ScoreLimits, TheBuildsBoardTakesEveryKindOfMatch) {
    std::string error;
    auto limits = ScoreLimits::Load(STELMARK_CONTENT_DIR, error);
    ASSERT_TRUE(limits) << error;
    std::ifstream settings(std::string(STELMARK_CONTENT_DIR) + "/settings.json");
    // A missing key becomes an empty string, which the next check reports as a mismatch.
    const std::string board = json::parse(settings).value("leaderboardId", "");
    EXPECT_EQ(board, "stelmark_total_score") << "the game reports to a board the server has";
    EXPECT_EQ(limits->BestShot(), 10);
    // The longest rush level (60 s) at ten a shot beats every ladder and versus level.
    EXPECT_EQ(limits->BoardMaximum("stelmark_total_score"), 610);
}

}  // namespace
}  // namespace stel

// The level catalogue: every array full, every level reachable by the bullet, each ladder growing harder.
#include <gtest/gtest.h>

#include "match/LevelCatalogue.h"
#include "match/scene/ShooterTemplates.h"

namespace stel {
namespace {

// The sizes are exact for the three ladders and only a minimum for Rush. The null check comes
// first and stops the test, because everything after it indexes into the catalogue by key.
TEST(LevelCatalogue, HoldsEveryArrayWithItsLevels) {
    const nlohmann::json& levels = LevelCatalogue::Get();
    ASSERT_FALSE(levels.is_null());
    EXPECT_EQ(levels["Levels"].size(), 30u);
    EXPECT_EQ(levels["BottleLevels"].size(), 30u);
    EXPECT_EQ(levels["MultiPlayerLevels"].size(), 30u);
    EXPECT_GE(levels["Rush"].size(), 10u);
    for (const auto& level : levels["Rush"])
        EXPECT_GT(level["time"].get<float>(), 0.0f);
}

TEST(LevelCatalogue, EveryTargetIsWithinTheBulletsReach) {
    const nlohmann::json& levels = LevelCatalogue::Get();
    for (const char* array : {"Levels", "BottleLevels", "MultiPlayerLevels", "Rush"})
        for (const auto& level : levels[array]) {
            EXPECT_LE(level["Distance"].get<float>(), ShooterTemplates::MaxTargetDistance) << array;
            EXPECT_FALSE(level["targets"].empty()) << array;
        }
}

TEST(LevelCatalogue, EachLadderGrowsHarderAndStaysWithinReachOfThreeStars) {
    const nlohmann::json& levels = LevelCatalogue::Get();
    for (const char* array : {"Levels", "BottleLevels"}) {
        // Starting from zero lets the first level pass every comparison. The values are declared
        // inside the outer loop so that the bottle ladder is not measured against the end of the
        // rifle ladder.
        float distance = 0, wind = 0, share = 0;
        for (const auto& level : levels[array]) {
            auto stars = level["ScoreStarsText"].get<std::vector<float>>();
            ASSERT_EQ(stars.size(), 3u);
            EXPECT_LT(stars[0], stars[1]);
            EXPECT_LT(stars[1], stars[2]);
            // A shot is worth 10 at most, so five rounds give 50 and the third star may ask for 45
            // of them, a share of 0.9.
            float best = 10.0f * level["TotalRound"].get<float>();
            float topShare = stars[2] / best;
            EXPECT_LE(topShare, 0.9f) << "three stars leave room for a 9";
            EXPECT_GE(level["Distance"].get<float>(), distance);
            EXPECT_GE(level["maxTargetDeviation"].get<float>(), wind);
            // The share may slip a little from one level to the next: after 0.80, a level at 0.78
            // still passes. Distance and wind get no such slack.
            EXPECT_GE(topShare, share - 0.02f);
            distance = level["Distance"], wind = level["maxTargetDeviation"], share = topShare;
        }
        // After the loop this holds the distance of the ladder's last level.
        EXPECT_GT(distance, 200.0f) << array;
    }
}

TEST(LevelCatalogue, TheRifleLadderMovesItsTargetsFromLevelSixteen) {
    const nlohmann::json& levels = LevelCatalogue::Get();
    for (int n = 1; n <= 30; ++n) {
        const nlohmann::json& target = levels["Levels"][n - 1]["targets"][0];
        // Comparing the two booleans checks both directions: no motion up to level 15, and motion
        // on every level from 16 on.
        EXPECT_EQ(target.contains("motion"), n >= 16) << n;
        if (!target.contains("motion")) continue;
        const std::string kind = target["motion"]["kind"];
        EXPECT_TRUE(kind == "sine" || kind == "swing") << n;
    }
}

TEST(LevelCatalogue, TheBottleLadderThrowsBottlesFromLevelTwenty) {
    const nlohmann::json& levels = LevelCatalogue::Get();
    for (int n = 1; n <= 30; ++n) {
        const nlohmann::json& level = levels["BottleLevels"][n - 1];
        EXPECT_EQ(level.contains("thrower"), n >= 20) << n;
        if (level.contains("thrower")) {
            // A thrower without a "bottles" entry reads as 0 and fails, just as one with no
            // bottles does.
            EXPECT_GE(level["thrower"].value("bottles", 0), 1) << n;
        }
    }
}

}  // namespace
}  // namespace stel

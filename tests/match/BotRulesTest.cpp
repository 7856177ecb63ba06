// The bots' fixed rules: power from the winning run, identities, names, colours, spawn points, power meter.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/GameObject.h"
#include "engine/ui/Slider.h"
#include "match/MultiPlayerGame.h"
#include "match/PlayerController.h"
#include "match/PlayerCreator.h"
#include "match/PowerMeter.h"
#include "match/SpawnManager.h"
#include "match/SpawnPoint.h"
#include "profile/RivalsCountryController.h"
#include "tests/support/Harness.h"

namespace stel {
namespace {

// Exercises the bot rules largely through static functions and the static state of
// MultiPlayerGame. setAIData fills TempNamesList with four identities and leaves a filled list
// alone, so tests call ClearAIData first when they want a new draw, and BotIdentityTest resets the
// state after each test. A RivalsCountryController in the scene is what lets a series meet rivals.
// The spawn point and power meter tests wire up their components by hand inside a Harness and then
// call them directly.
TEST(BotPower, GrowsWithTheWinningRunUpTo300) {
    // The pairs pin both ends of each band: 30 to 55 over 0 to 5 wins averages 5 a win, 90 to 120
    // over 6 to 9 averages 10, and 180 to 300 over 10 to 18 averages 15. Neighbours such as 5 and
    // 6 catch a band edge that slips by one.
    const int cases[][2] = {{0, 30},   {5, 55},   {6, 90},   {9, 120}, {10, 180},
                            {18, 300}, {19, 300}, {20, 300}, {54, 300}};
    for (auto [wins, power] : cases)
        EXPECT_EQ(PlayerCreator::BotPower(wins), power) << wins;
}

TEST(BotNames, TheBuiltInListHas201NamesOfTheKindsDescribed) {
    const auto& names = MultiPlayerGame::AI_NamesList();
    ASSERT_EQ(names.size(), 201u);
    int trailingSpace = 0, withDigits = 0, nonLatin = 0;
    for (const std::string& n : names) {
        // The empty check must come first, because back() on an empty string is undefined.
        trailingSpace += !n.empty() && n.back() == ' ';
        withDigits += n.find_first_of("0123456789") != std::string::npos;
        // Bytes from 0x80 up occur in UTF-8 only outside ASCII. The cast matters where char is
        // signed: such bytes would be negative there and the comparison would never hold.
        nonLatin +=
            std::any_of(n.begin(), n.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
    }
    EXPECT_EQ(trailingSpace, 3);
    EXPECT_GT(withDigits, 50);
    EXPECT_GT(nonLatin, 10);
    // A set drops duplicates, so a smaller set proves at least one repeat. A name therefore cannot
    // serve as a unique key for a bot.
    EXPECT_LT(std::set<std::string>(names.begin(), names.end()).size(), names.size()) << "a few repeat";
}

class BotIdentityTest : public ::testing::Test {
protected:
    // The identities are static, so without this reset a drawn list would carry over into the next
    // test.
    void TearDown() override { MultiPlayerGame::ResetToStartValues(); }
    testing::Harness game;
};

TEST_F(BotIdentityTest, FourIdentitiesAreDrawnOncePerSeriesAndClearedAfterIt) {
    MultiPlayerGame::setAIData();
    ASSERT_EQ(MultiPlayerGame::TempNamesList.size(), 4u);
    EXPECT_EQ(MultiPlayerGame::NO_AI_CAR, 1);
    const auto& names = MultiPlayerGame::AI_NamesList();
    for (const AIPlayerData& bot : MultiPlayerGame::TempNamesList) {
        EXPECT_NE(std::find(names.begin(), names.end(), bot.aiName), names.end());
        EXPECT_EQ(bot.aiCountry.size(), 2u);
        // This test creates no RivalsCountryController, so each seat is filled from the built-in
        // list.
        EXPECT_FALSE(bot.isRival);
    }
    auto first = MultiPlayerGame::TempNamesList.front().aiName;
    MultiPlayerGame::setAIData();
    EXPECT_EQ(MultiPlayerGame::TempNamesList.front().aiName, first) << "kept across retries";
    MultiPlayerGame::ClearAIData();
    EXPECT_TRUE(MultiPlayerGame::TempNamesList.empty());
}

TEST_F(BotIdentityTest, RandomNamesAreRemovedFromTheListTheyComeFrom) {
    std::vector<std::string> list = {"a", "b", "c"};
    std::set<std::string> drawn;
    // Three draws can only equal the full set if none repeats, which proves the removal without
    // relying on the order of the draws.
    for (int i = 0; i < 3; ++i)
        drawn.insert(MultiPlayerGame::getRandomeName(list));
    EXPECT_EQ(drawn, (std::set<std::string>{"a", "b", "c"}));
    EXPECT_TRUE(list.empty());
    // An exhausted list gives an empty string, so a caller drawing more names than the list holds
    // gets a blank name.
    EXPECT_EQ(MultiPlayerGame::getRandomeName(list), "");
    for (int i = 0; i < 50; ++i) {
        std::string guest = MultiPlayerGame::getDefaultPlayerName();
        ASSERT_EQ(guest.rfind("Guest", 0), 0u);
        // Skips the five letters of "Guest". The number must lie in 1000 to 99999, that is, have
        // four or five digits.
        int number = std::stoi(guest.substr(5));
        EXPECT_GE(number, 1000);
        EXPECT_LT(number, 100000);
    }
}

// Half the series meet the rivals of the player's country, in the table's order; the seats beyond its
// rival codes, and every seat of the other series, get built-in names.
TEST_F(BotIdentityTest, AboutHalfTheSeriesMeetTheRivalCountriesInOrder) {
    auto* rivals = GameObject::Create("Rivals")->AddComponent<RivalsCountryController>();
    const struct {
        const char* country;
        size_t rivalSeats;
    } cases[] = {{"PK", 4}, {"US", 3}};
    for (const auto& c : cases) {
        rivals->SetRivalCountry(c.country);
        // Taken after SetRivalCountry, because the table belongs to the country just chosen.
        const RivalCountryData& table = *rivals->countryData;
        int rivalSeries = 0;
        for (int series = 0; series < 40; ++series) {
            // Without this, setAIData would keep the first four identities and all 40 rounds would
            // look at the same series.
            MultiPlayerGame::ClearAIData();
            MultiPlayerGame::setAIData();
            const auto& bots = MultiPlayerGame::TempNamesList;
            ASSERT_EQ(bots.size(), 4u);
            // Seat 0 tells the kind of the whole series, as both countries have at least one rival
            // code.
            if (!bots[0].isRival) {
                for (const AIPlayerData& bot : bots)
                    EXPECT_FALSE(bot.isRival) << c.country;
                continue;
            }
            ++rivalSeries;
            for (size_t j = 0; j < bots.size(); ++j) {
                // For US, seats 0, 1 and 2 must be rivals and seat 3 must not; for PK all four
                // must be.
                EXPECT_EQ(bots[j].isRival, j < c.rivalSeats) << c.country << " seat " << j;
                if (!bots[j].isRival) continue;
                EXPECT_EQ(bots[j].aiCountry, table.rivalsCountryCodes[j]);
                const auto& names = table.rivalCountryBotNames.at(bots[j].aiCountry);
                EXPECT_NE(std::find(names.begin(), names.end(), bots[j].aiName), names.end());
            }
        }
        // 40 even draws average 20 with a standard deviation of about 3.2, so the accepted 9 to 31
        // leaves roughly three and a half deviations on either side.
        EXPECT_GT(rivalSeries, 8) << c.country;
        EXPECT_LT(rivalSeries, 32) << c.country;
    }
    // The controller has to be gone before the next draw, and the list cleared too, or the last
    // series would simply be kept.
    Object::DestroyImmediate(rivals->gameObject());
    MultiPlayerGame::ClearAIData();
    MultiPlayerGame::setAIData();
    for (const AIPlayerData& bot : MultiPlayerGame::TempNamesList)
        EXPECT_FALSE(bot.isRival) << "no table, no rivals";
}

TEST(BotColours, ByChoice) {
    Color yellow = MultiPlayerGame::GetColor(3);
    EXPECT_EQ(yellow.r, 1.0f);
    EXPECT_FLOAT_EQ(yellow.g, 235.0f / 255.0f);
    EXPECT_FLOAT_EQ(yellow.b, 4.0f / 255.0f);
    EXPECT_EQ(MultiPlayerGame::GetColor(5).g, 0.5f);
    Color other = MultiPlayerGame::GetColor(8);
    // A sum of zero stands for black, and the alpha of 1 below makes it opaque.
    EXPECT_EQ(other.r + other.g + other.b, 0.0f);
    EXPECT_EQ(other.a, 1.0f);
}

TEST(SpawnPoints, ByPlayerIdElseRoundRobin) {
    testing::Harness game;
    auto* manager = GameObject::Create("spawns")->AddComponent<SpawnManager>();
    std::vector<Transform*> points;
    for (int i = 0; i < 3; ++i) {
        auto* p = GameObject::Create("p")->AddComponent<SpawnPoint>();
        manager->spawnPoints.push_back(p);
        points.push_back(p->transform());
    }
    EXPECT_EQ(manager->GetSpawnPointTransformByIndex(2), points[2]);
    // Ids outside 0 to 2 take the next point from a shared cursor: 7 gets point 1, -1 gets point
    // 2, and 9 wraps to point 0. The calls depend on their order.
    EXPECT_EQ(manager->GetSpawnPointTransformByIndex(7), points[1]) << "the cursor moved on to 1";
    EXPECT_EQ(manager->GetSpawnPointTransformByIndex(-1), points[2]);
    EXPECT_EQ(manager->GetSpawnPointTransformByIndex(9), points[0]) << "wrapped";
}

TEST(PowerMeterRules, PowerShrinksAwayFromTheMiddleAndABotStopsWithinSixSeconds) {
    testing::Harness game;
    auto* data = GameObject::Create("shooter")->AddComponent<PlayerController>();
    data->power = 100;
    auto* meter = GameObject::Create("meter")->AddComponent<PowerMeter>();
    meter->pController = data;
    // Both results fit 100 * (1 - 0.9 * |offset|): 0.5 gives 55 and -1 gives 10, so even the far
    // end keeps a tenth of the power.
    meter->setPower(0, 0.5f);
    EXPECT_EQ(meter->getPower(), 55);
    meter->setPower(0, -1.0f);
    EXPECT_EQ(meter->getPower(), 10);

    meter->StartAIMechanim(nullptr);
    EXPECT_GE(meter->maxTime, 1.0f);
    EXPECT_LE(meter->targetMeterValue, 0.3f);
    // A little over six seconds, so that even a bot with the longest wait has stopped the meter by
    // now.
    game.RunFor(6.1f);
    EXPECT_TRUE(meter->stopMeter);
    EXPECT_FALSE(meter->AIStarted);
}

}  // namespace
}  // namespace stel

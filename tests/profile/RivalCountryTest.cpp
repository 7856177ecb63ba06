// The rival-country table and the regional names drawn from it.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/core/GameObject.h"
#include "profile/CountriesFlags.h"
#include "profile/RivalsCountryController.h"
#include "tests/support/Harness.h"

namespace stel {
namespace {

// Codes are checked against the name mapping of CountriesFlags. The table size equals kCount and
// each insert into the set must succeed, so a code listed twice fails here instead of quietly
// taking another country's place.
TEST(RivalCountryTable, HoldsEveryCountryOnceAndOnlyRivalsOfTheTable) {
    const std::vector<RivalCountryData> table = RivalsCountryController::LoadTable();
    ASSERT_EQ(table.size(), static_cast<size_t>(CountriesFlags::kCount));
    const auto& names = CountriesFlags::countryCodes_NamesMapping();
    std::set<std::string> seen;
    for (const RivalCountryData& entry : table) {
        EXPECT_TRUE(names.count(entry.countryCode)) << entry.countryCode;
        EXPECT_TRUE(seen.insert(entry.countryCode).second) << entry.countryCode << " twice";
        EXPECT_GE(entry.rivalsCountryCodes.size(), 3u) << entry.countryCode;
        for (const std::string& rival : entry.rivalsCountryCodes)
            EXPECT_TRUE(names.count(rival)) << entry.countryCode << " meets " << rival;
        EXPECT_GE(entry.BotNames().size(), 4u) << entry.countryCode;
    }
}

class RivalsCountryControllerTest : public ::testing::Test {
protected:
    // Creates the controller on first use and hands back the same one afterwards. The pointer does
    // not own it; the game object does.
    RivalsCountryController& Controller() {
        if (!controller) controller = GameObject::Create("Rivals")->AddComponent<RivalsCountryController>();
        return *controller;
    }
    testing::Harness game;
    RivalsCountryController* controller = nullptr;
};

TEST_F(RivalsCountryControllerTest, ACountryMapsEachRivalCodeToThatRivalsOwnNames) {
    Controller().SetRivalCountry("PK");
    const RivalCountryData* pk = Controller().countryData;
    ASSERT_NE(pk, nullptr);
    EXPECT_EQ(pk->countryCode, "PK");
    // One name list per rival code is required before the loop, because at(rival) throws when a
    // code has no list.
    ASSERT_EQ(pk->rivalCountryBotNames.size(), pk->rivalsCountryCodes.size());
    for (const std::string& rival : pk->rivalsCountryCodes) {
        auto rivalEntry =
            std::find_if(Controller().rivalCountryDataList.begin(), Controller().rivalCountryDataList.end(),
                         [&](const RivalCountryData& e) { return e.countryCode == rival; });
        ASSERT_NE(rivalEntry, Controller().rivalCountryDataList.end());
        EXPECT_EQ(pk->rivalCountryBotNames.at(rival), rivalEntry->BotNames());
        const auto names = rivalEntry->BotNames();
        // The pick is random, so the test asks only that it comes from the rival's own list.
        EXPECT_NE(std::find(names.begin(), names.end(), pk->GetRandomBotName(rival)), names.end());
    }
    const auto own = pk->BotNames();
    EXPECT_NE(std::find(own.begin(), own.end(), pk->GetRandomPlayerName()), own.end());
}

TEST_F(RivalsCountryControllerTest, UnknownCountriesAndRivalsWithoutNamesFallBack) {
    Controller().SetRivalCountry("PK");
    ASSERT_NE(Controller().countryData, nullptr);
    // "XX" is no rival of PK, so the pick falls back to the fixed name "bot".
    EXPECT_EQ(Controller().countryData->GetRandomBotName("XX"), "bot");
    Controller().SetRivalCountry("XX");
    EXPECT_EQ(Controller().countryData, nullptr) << "the previous country is forgotten";
    Controller().SetRivalCountry("");
    EXPECT_EQ(Controller().countryData, nullptr);
    // AA is listed as a rival, but the map of names is empty. Being listed is therefore not enough
    // to avoid the "bot" fallback.
    RivalCountryData noNames{"ZZ", {"AA"}, "", {}};
    EXPECT_EQ(noNames.GetRandomPlayerName(), "");
    EXPECT_EQ(noNames.GetRandomBotName("AA"), "bot");
}

TEST_F(RivalsCountryControllerTest, RegistersItselfWhileItLives) {
    RivalsCountryController* made = &Controller();
    EXPECT_EQ(RivalsCountryController::Instance.get(), made);
    // The object goes during this call, so Instance can be checked without running a frame. Both
    // made and the fixture's cached pointer dangle from here on, so Controller() must not be
    // called again in this test.
    Object::DestroyImmediate(made->gameObject());
    EXPECT_FALSE(RivalsCountryController::Instance);
}

}  // namespace
}  // namespace stel

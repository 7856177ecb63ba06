// The country table and the flag lookups the player panels use.
#include <set>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Dropdown.h"
#include "profile/CountriesFlags.h"
#include "tests/support/Harness.h"

namespace stel {
namespace {

// Checks the country table and the ways into it: code by position, name by code, flag by code or
// position, and dropdown index by name. Positions follow the CountriesNames enum from 0 to 249,
// with the world entry EW last, so an index that has been stored or picked in a list depends on
// this order. Failed lookups differ by route: an unknown code falls back to a default name or the
// world's flag, while a position outside the table gives an empty code or a null flag.
TEST(CountriesFlags, TableHasEveryCodeInListOrderWithSpacedNames) {
    const auto& mapping = CountriesFlags::countryCodes_NamesMapping();
    ASSERT_EQ(mapping.size(), 250u);
    for (const auto& [code, name] : mapping) {
        EXPECT_EQ(code.size(), 2u);
        ASSERT_FALSE(name.empty());
        // Each name starts with exactly one space. Lookups by name compare the whole text, so the
        // space is part of the key.
        EXPECT_EQ(name[0], ' ') << code;
        EXPECT_NE(name[1], ' ') << code;
    }
    EXPECT_EQ(CountriesFlags::CodeOf(0), "AD");
    EXPECT_EQ(CountriesFlags::CodeOf(static_cast<int>(CountriesNames::KR)), "KR");
    EXPECT_EQ(static_cast<int>(CountriesNames::EW), 249);
    EXPECT_EQ(CountriesFlags::CodeOf(249), "EW");
    EXPECT_EQ(CountriesFlags::CodeOf(250), "");
    EXPECT_EQ(CountriesFlags::CodeOf(-1), "");
}

// Two pairs share a name, CD with CG and KP with KR, so a name alone does not identify a code.
TEST(CountriesFlags, NamesThatDifferFromTheStandard) {
    const struct {
        const char* code;
        const char* name;
    } cases[] = {{"EW", " World"},
                 {"GB", " United Kingdom of Great Britain"},
                 {"US", " United States of America"},
                 {"CI", " Côte d'Ivoire"},
                 {"CD", " Congo"},
                 {"CG", " Congo"},
                 {"KP", " Korea"},
                 {"KR", " Korea"},
                 {"VG", " Virgin Islands British"},
                 {"VI", " Virgin Islands U.S."},
                 {"AX", " Åland Islands"}};
    for (const auto& c : cases)
        EXPECT_EQ(CountriesFlags::GetNameOfCountry(c.code), c.name);
}

TEST(CountriesFlags, UnknownCodeIsUnitedStatesAndLogged) {
    // Has to exist before the lookup, so that the message is caught.
    LogCapture log;
    // The fallback text has no leading space and is not the table's own entry for US, so it
    // matches no name in the list.
    EXPECT_EQ(CountriesFlags::GetNameOfCountry("XX"), "United States");
    EXPECT_TRUE(log.Contains("CountryShortCode XX"));
}

// A code that is empty or not in the table (another player's "fr" or "XX") shows the world's flag, never
// an empty box.
TEST(CountriesFlags, FlagsByCodeAndByPosition) {
    auto world = CountriesFlags::LoadFlag(std::string(""));
    ASSERT_NE(world, nullptr);
    // Compares pointers: the empty code, EW and position 249 must all give the same flag object,
    // not equal copies.
    EXPECT_EQ(world, CountriesFlags::LoadFlag(std::string("EW")));
    EXPECT_EQ(world, CountriesFlags::LoadFlag(249));
    EXPECT_EQ(CountriesFlags::LoadFlag(std::string("XX")), world);
    // Unlike an unknown code, a position past the end gives no flag, so callers that pass an index
    // must expect null.
    EXPECT_EQ(CountriesFlags::LoadFlag(250), nullptr);
    auto france = CountriesFlags::LoadFlag(std::string("FR"));
    auto germany = CountriesFlags::LoadFlag(std::string("DE"));
    ASSERT_NE(france, nullptr);
    ASSERT_NE(germany, nullptr);
    EXPECT_NE(france->GetPixels32(), germany->GetPixels32());

    auto worldSprite = CountriesFlags::LoadFlagSprite("");
    ASSERT_NE(worldSprite, nullptr);
    EXPECT_EQ(worldSprite->proceduralId, "flag_EW");
    EXPECT_EQ(CountriesFlags::LoadFlagSprite("FR")->proceduralId, "flag_FR");
    // Codes are matched by case, so lower-case fr counts as unknown and gets the world's flag.
    EXPECT_EQ(CountriesFlags::LoadFlagSprite("fr")->proceduralId, "flag_EW");
}

TEST(CountriesFlags, IndexByNameFindsTheFirstOptionOfThatName) {
    testing::Harness h;
    auto* list = GameObject::Create("CountryList")->AddComponent<Dropdown>();
    // The options are added in table order, which makes an option's index equal to the country's
    // position.
    for (int i = 0; i < CountriesFlags::kCount; ++i)
        list->options.push_back({CountriesFlags::GetNameOfCountry(CountriesFlags::CodeOf(i)), nullptr});
    EXPECT_EQ(CountriesFlags::GetIndexByName(list, " World"), 249);
    // KP and KR both read " Korea". The search stops at the first, so KR cannot be reached by
    // name.
    EXPECT_EQ(CountriesFlags::GetIndexByName(list, " Korea"), static_cast<int>(CountriesNames::KP));
    EXPECT_EQ(CountriesFlags::GetIndexByName(list, "World"), -1);
    EXPECT_EQ(CountriesFlags::GetIndexByName(list, ""), -1);
    EXPECT_EQ(CountriesFlags::GetIndexByName(nullptr, " World"), -1);
}

TEST(CountriesFlags, RandomDrawsReturnCodesFromTheWholeTable) {
    testing::Harness h(7);
    std::set<std::string> seen;
    // If each code is equally likely, 3000 draws give about 12 for each of the 250 codes. The
    // bound of more than 240 then leaves room for chance but fails when ten or more codes are not
    // drawn.
    for (int i = 0; i < 3000; ++i) {
        std::string code = CountriesFlags::GetRandomCountryName();
        ASSERT_TRUE(CountriesFlags::countryCodes_NamesMapping().contains(code)) << code;
        seen.insert(code);
        ASSERT_NE(CountriesFlags::getRandomConuntryFlag(), nullptr);
    }
    EXPECT_GT(seen.size(), 240u);
}

}  // namespace
}  // namespace stel

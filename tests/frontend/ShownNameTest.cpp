#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Utf8.h"
#include "frontend/PlayerNameHandler.h"
#include "frontend/ShownName.h"

namespace stel {
namespace {

struct NameCase {
    std::string name, shown;
};

class ShownNameTest : public ::testing::TestWithParam<NameCase> {};

// Names a player can choose show whole; a longer one is cut at a letter, never inside one, to the same
// length, ellipsis included.
TEST_P(ShownNameTest, ShowsNamesAPlayerCanChooseWholeAndCutsLongerOnesToTheirLength) {
    const std::string shown = ShownName::Of(GetParam().name);
    EXPECT_EQ(shown, GetParam().shown);
    EXPECT_LE(Utf8::Length(shown), PlayerNameHandler::kNameCharacterLimit);
}

INSTANTIATE_TEST_SUITE_P(Names, ShownNameTest,
                         ::testing::Values(NameCase{"", ""}, NameCase{"Ayla", "Ayla"},
                                           NameCase{"Maximilian Bauer", "Maximilian Bauer"},
                                           NameCase{"Maximilian Bauers", "Maximilian Baue\u2026"},
                                           NameCase{std::string(64, 'W'), std::string(15, 'W') + "\u2026"},
                                           NameCase{"さくらさくらさくらさくらさくら",
                                                    "さくらさくらさくらさくらさくら"},
                                           NameCase{"さくらさくらさくらさくらさくらさく",
                                                    "さくらさくらさくらさくらさくら\u2026"}));

}  // namespace
}  // namespace stel

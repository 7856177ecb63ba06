#include "engine/ui/Utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace stel {
namespace {

// A player's name is shown in capitals on the menu's header, whatever script it is typed in.
TEST(Utf8Test, UpperRaisesEveryLetterThatHasACapitalAndKeepsTheRest) {
    const struct {
        std::string in, out;
    } cases[] = {
        {"ace shot", "ACE SHOT"},
        {"Zoë", "ZOË"},
        {"jürgen ørsted", "JÜRGEN ØRSTED"},
        {"łódź", "ŁÓDŹ"},
        {"снайпер", "СНАЙПЕР"},
        {"σκοπευτής", "ΣΚΟΠΕΥΤΉΣ"},
        {"狙击手 7", "狙击手 7"},
        {"straße", "STRAßE"},
        {"🎯 bullseye", "🎯 BULLSEYE"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Utf8::Upper(c.in), c.out) << c.in;
}

TEST(Utf8Test, UpperKeepsBytesThatAreNotWellFormedAsTheyAre) {
    const std::string cases[] = {
        std::string("a\xB5z"),     // a lone continuation byte, which would read as the micro sign
        std::string("\xC3"),       // a sequence cut short by the end
        std::string("\xC0\xA1"),   // an overlong form of "!"
        std::string("x\xE2\x82"),  // three bytes promised, two given
    };
    for (const std::string& in : cases) {
        std::string expected = in;
        for (char& ch : expected)
            if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
        EXPECT_EQ(Utf8::Upper(in), expected);
    }
}

TEST(Utf8Test, DecodeAndAppendRoundTripEveryLengthOfSequence) {
    for (std::uint32_t cp : {0x41u, 0xEBu, 0x7FFu, 0x800u, 0x72D9u, 0xFFFFu, 0x10000u, 0x1F3AFu, 0x10FFFFu}) {
        std::string bytes;
        Utf8::Append(bytes, cp);
        std::size_t i = 0;
        EXPECT_EQ(Utf8::Decode(bytes, i), cp);
        EXPECT_EQ(i, bytes.size());
    }
}

}  // namespace
}  // namespace stel

// Number texts of the wind display, the score panel and the thresholds.
#include <gtest/gtest.h>

#include "match_ui/DecimalText.h"

namespace stel {
namespace {

// Trailing zeros are dropped, and so is the point when nothing follows it. 1.005f is stored
// slightly below 1.005 but must still show 1.01; rounding the stored binary value would give 1.
TEST(DecimalText, WindShowsAtMostTwoDecimals) {
    const struct {
        float value;
        const char* text;
    } cases[] = {{1.5f, "1.5"},    {2.0f, "2"},        {1.234f, "1.23"}, {1.235f, "1.24"},
                 {2.999f, "3"},    {9.995f, "10"},     {0.004f, "0"},    {0.1f, "0.1"},
                 {1.005f, "1.01"}, {-1.256f, "-1.26"}, {0.0f, "0"},      {12.5f, "12.5"}};
    for (const auto& c : cases)
        EXPECT_EQ(DecimalText::UpToTwoDecimals(c.value), c.text) << c.value;
}

// Negative zero loses its sign, and 1234567 is written out in full where a plain %g would turn to
// an exponent.
TEST(DecimalText, ThresholdsShowInShortestForm) {
    const struct {
        float value;
        const char* text;
    } cases[] = {{85.0f, "85"}, {85.5f, "85.5"},        {0.0f, "0"}, {-0.0f, "0"}, {0.1f, "0.1"},
                 {23.0f, "23"}, {1234567.0f, "1234567"}};
    for (const auto& c : cases)
        EXPECT_EQ(DecimalText::Shortest(c.value), c.text) << c.value;
}

}  // namespace
}  // namespace stel

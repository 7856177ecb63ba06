// Every flag of the country table as drawn, against a table of each flag's main colours: each colour
// named covers a good part of the flag, together they cover nearly all of it, and no colour left out
// takes much of it. A flag drawn in another country's colours, or in made-up ones, fails.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>
#include <string>

#include "art/FlagPainter.h"
#include "engine/platform/Texture2D.h"
#include "profile/CountriesFlags.h"

namespace stel {
namespace {

// The names the table speaks in, by hue, saturation and brightness, as a person names a flag's colours:
// red, maroon (a dark red), orange, yellow, green, lightblue, blue (blue too), white, black, grey.
std::string ColourName(Color32 c) {
    const float r = c.r / 255.0f, g = c.g / 255.0f, b = c.b / 255.0f;
    const float high = std::max({r, g, b}), low = std::min({r, g, b}), range = high - low;
    // Pure black has a strongest channel of 0, so the guard avoids dividing zero by zero and gives
    // it no saturation.
    const float saturation = high > 0 ? range / high : 0.0f;
    // Darkness is tested before anything else because the hue of a very dark pixel means little.
    // The limit of 0.2 is 51 of 255, so a pixel whose strongest channel is 50 or less is black
    // whatever its tint.
    if (high < 0.2f) return "black";
    // Pale or washed-out pixels leave here, which also keeps the range above zero for the hue's
    // divisions below. For example 245, 245, 240 has a saturation of 5 / 245, about 0.02, and is
    // bright enough for white; the same tint with a strongest channel of 191 or less is grey.
    if (saturation < 0.2f) return high > 0.75f ? "white" : "grey";
    // The strongest channel picks the third of the colour circle, centred on 0 for red, 120 for
    // green and 240 for blue, and the difference of the other two shifts the hue by up to 60
    // degrees either way.
    float hue = high == r   ? 60.0f * std::fmod((g - b) / range, 6.0f)
                : high == g ? 60.0f * ((b - r) / range + 2.0f)
                            : 60.0f * ((r - g) / range + 4.0f);
    // Only the red branch can go below zero, since fmod keeps the sign: 200, 0, 50 gives 60 *
    // -0.25 = -15, which becomes 345 and so still falls among the reds.
    if (hue < 0) hue += 360.0f;
    // Red lies at both ends of the circle, hence the two tests joined by "or". Brightness then
    // parts the two names: 140, 20, 50 has a hue of 345 but a strongest channel of only 0.55, so
    // it is maroon.
    if (hue < 15.0f || hue >= 330.0f) return high < 0.63f ? "maroon" : "red";
    if (hue < 42.0f) return "orange";
    if (hue < 70.0f) return "yellow";
    if (hue < 170.0f) return "green";
    if (hue < 260.0f) {
        // A blue is light in either of two ways: fairly bright and not too saturated, or bright
        // and leaning towards cyan. 100, 150, 230 passes the first with a saturation of 0.57; 0,
        // 150, 220 is fully saturated but passes the second with a hue of about 199. 0, 50, 160
        // passes neither, at a brightness of 0.63, and stays blue.
        const bool light = (high > 0.65f && saturation < 0.75f) || (high > 0.75f && hue < 205.0f);
        return light ? "lightblue" : "blue";
    }
    // Hues from 260 up to 330, the violets and pinks, end here. The table never names grey, so
    // such a patch always counts as a colour left out and fails a flag once it takes more than a
    // tenth of it.
    return "grey";
}

// Each flag's main colours, its emblems' small colours left out.
const std::map<std::string, std::string>& MainColours() {
    // Each entry is a list of words parted by spaces, spelt exactly as ColourName returns them,
    // because the two are matched as strings. The order of the words plays no part, but a word
    // must not come twice in one entry: the painting test removes a colour once it is counted, so
    // the second time it would find a share of zero. A country code given twice would silently
    // lose one of its entries, as a map keeps one value for a key.
    static const std::map<std::string, std::string> table{
        {"AD", "blue yellow red"},
        {"AE", "red green white black"},
        {"AF", "black red green"},
        {"AG", "red black blue white"},
        {"AI", "blue white red"},
        {"AL", "red black"},
        {"AM", "red blue orange"},
        {"AO", "red black"},
        {"AQ", "lightblue white"},
        {"AR", "lightblue white"},
        {"AS", "blue red white"},
        {"AT", "red white"},
        {"AU", "blue white red"},
        {"AW", "lightblue yellow"},
        {"AX", "blue yellow red"},
        {"AZ", "lightblue red green"},
        {"BA", "blue yellow"},
        {"BB", "blue yellow"},
        {"BD", "green red"},
        {"BE", "black yellow red"},
        {"BF", "red green"},
        {"BG", "white green red"},
        {"BH", "red white"},
        {"BI", "red green white"},
        {"BJ", "green yellow red"},
        {"BL", "blue white red"},
        {"BM", "red blue white"},
        {"BN", "yellow white black"},
        {"BO", "red yellow green"},
        {"BQ", "blue yellow white"},
        {"BR", "green yellow blue"},
        {"BS", "lightblue yellow black"},
        {"BT", "yellow orange white"},
        {"BV", "red white blue"},
        {"BW", "lightblue white black"},
        {"BY", "red green white"},
        {"BZ", "blue red white"},
        {"CA", "red white"},
        {"CC", "green yellow"},
        {"CD", "blue red yellow"},
        {"CF", "blue white green yellow red"},
        {"CG", "green yellow red"},
        {"CH", "red white"},
        {"CI", "orange white green"},
        {"CK", "blue white red"},
        {"CL", "white red blue"},
        {"CM", "green red yellow"},
        {"CN", "red yellow"},
        {"CO", "yellow blue red"},
        {"CR", "blue white red"},
        {"CU", "blue white red"},
        {"CV", "blue white red"},
        {"CW", "blue yellow"},
        {"CX", "blue green yellow"},
        {"CY", "white orange"},
        {"CZ", "white red blue"},
        {"DE", "black red yellow"},
        {"DJ", "lightblue green white"},
        {"DK", "red white"},
        {"DM", "green yellow black white red"},
        {"DO", "blue red white"},
        {"DZ", "green white red"},
        {"EC", "yellow blue red"},
        {"EE", "blue black white"},
        {"EG", "red white black"},
        {"EH", "black white green red"},
        {"ER", "green lightblue red"},
        {"ES", "red yellow"},
        {"ET", "green yellow red blue"},
        {"EW", "blue white"},
        {"FI", "white blue"},
        {"FJ", "lightblue blue white red"},
        {"FK", "blue white red"},
        {"FM", "lightblue"},
        {"FO", "white blue red"},
        {"FR", "blue white red"},
        {"GA", "green yellow lightblue"},
        {"GB", "blue white red"},
        {"GD", "red yellow green"},
        {"GE", "white red"},
        {"GF", "blue white red"},
        {"GG", "white red yellow"},
        {"GH", "red yellow green"},
        {"GI", "white red"},
        {"GL", "white red"},
        {"GM", "red blue white green"},
        {"GN", "red yellow green"},
        {"GP", "blue white red"},
        {"GQ", "green white red blue"},
        {"GR", "blue white"},
        {"GS", "blue white red"},
        {"GT", "lightblue white"},
        {"GU", "blue red lightblue"},
        {"GW", "yellow green red"},
        {"GY", "green yellow red"},
        {"HK", "red white"},
        {"HM", "blue white red"},
        {"HN", "blue white"},
        {"HR", "red white blue"},
        {"HT", "blue red white"},
        {"HU", "red white green"},
        {"ID", "red white"},
        {"IE", "green white orange"},
        {"IL", "white blue"},
        {"IM", "red"},
        {"IN", "orange white green"},
        {"IO", "white blue red"},
        {"IQ", "red white black"},
        {"IR", "green white red"},
        {"IS", "blue white red"},
        {"IT", "green white red"},
        {"JE", "white red"},
        {"JM", "green black yellow"},
        {"JO", "black white green red"},
        {"JP", "white red"},
        {"KE", "black red green white"},
        {"KG", "red yellow"},
        {"KH", "blue red white"},
        {"KI", "red blue white"},
        {"KM", "yellow white red lightblue green"},
        {"KN", "green red yellow black"},
        {"KP", "blue red white"},
        {"KR", "white red blue black"},
        {"KW", "green white red black"},
        {"KY", "blue white red"},
        {"KZ", "lightblue yellow"},
        {"LA", "red blue white"},
        {"LB", "red white green"},
        {"LC", "lightblue white black yellow"},
        {"LI", "blue red"},
        {"LK", "yellow maroon green orange"},
        {"LR", "red white blue"},
        {"LS", "blue white green"},
        {"LT", "yellow green red"},
        {"LU", "red white lightblue"},
        {"LV", "maroon white"},
        {"LY", "red black green"},
        {"MA", "red green"},
        {"MC", "red white"},
        {"MD", "blue yellow red"},
        {"ME", "red yellow"},
        {"MF", "blue white red"},
        {"MG", "white red green"},
        {"MH", "blue white orange"},
        {"MK", "red yellow"},
        {"ML", "green yellow red"},
        {"MM", "yellow green red white"},
        {"MN", "red blue"},
        {"MO", "green white"},
        {"MP", "blue white"},
        {"MQ", "blue white red"},
        {"MR", "green red yellow"},
        {"MS", "blue white red"},
        {"MT", "white red"},
        {"MU", "red blue yellow green"},
        {"MV", "red green"},
        {"MW", "black red green"},
        {"MX", "green white red"},
        {"MY", "red white blue"},
        {"MZ", "green black yellow red"},
        {"NA", "blue green red white"},
        {"NC", "blue red green yellow"},
        {"NE", "orange white green"},
        {"NF", "green white"},
        {"NG", "green white"},
        {"NI", "blue white"},
        {"NL", "red white blue"},
        {"NO", "red white blue"},
        {"NP", "white red blue"},
        {"NR", "blue yellow"},
        {"NU", "yellow blue white red"},
        {"NZ", "blue white red"},
        {"OM", "red white green"},
        {"PA", "white blue red"},
        {"PE", "red white"},
        {"PF", "red white"},
        {"PG", "red black"},
        {"PH", "blue red white"},
        {"PK", "green white"},
        {"PL", "white red"},
        {"PM", "blue white red"},
        {"PN", "blue white red"},
        {"PR", "red white blue"},
        {"PS", "black white green red"},
        {"PT", "green red yellow"},
        {"PW", "lightblue yellow"},
        {"PY", "red white blue"},
        {"QA", "maroon white"},
        {"RE", "blue white red"},
        {"RO", "blue yellow red"},
        {"RS", "red blue white"},
        {"RU", "white blue red"},
        {"RW", "lightblue yellow green"},
        {"SA", "green"},
        {"SB", "blue green yellow"},
        {"SC", "blue yellow red white green"},
        {"SD", "red white black green"},
        {"SE", "blue yellow"},
        {"SG", "red white"},
        {"SH", "blue white red"},
        {"SI", "white blue red"},
        {"SJ", "red white blue"},
        {"SK", "white blue red"},
        {"SL", "green white blue"},
        {"SM", "white lightblue"},
        {"SN", "green yellow red"},
        {"SO", "lightblue white"},
        {"SR", "green white red"},
        {"SS", "black red green blue white"},
        {"ST", "green yellow red"},
        {"SV", "blue white"},
        {"SX", "red blue white"},
        {"SY", "red white black"},
        {"SZ", "lightblue yellow red"},
        {"TC", "blue white red"},
        {"TD", "blue yellow red"},
        {"TF", "blue white red"},
        {"TG", "green yellow red"},
        {"TH", "red white blue"},
        {"TJ", "red white green"},
        {"TK", "blue yellow"},
        {"TL", "red yellow black"},
        {"TM", "green red"},
        {"TN", "red white"},
        {"TO", "red white"},
        {"TR", "red white"},
        {"TT", "red black white"},
        {"TV", "lightblue blue white red"},
        {"TW", "red blue"},
        {"TZ", "green lightblue yellow black"},
        {"UA", "blue yellow"},
        {"UG", "black yellow red white"},
        {"UM", "red white blue"},
        {"US", "red white blue"},
        {"UY", "white blue yellow"},
        {"UZ", "blue white green"},
        {"VA", "yellow white"},
        {"VC", "blue yellow green"},
        {"VE", "yellow blue red"},
        {"VG", "blue white red"},
        {"VI", "white yellow"},
        {"VN", "red yellow"},
        {"VU", "red green black yellow"},
        {"WF", "red white"},
        {"WS", "red blue"},
        {"YE", "red white black"},
        {"YT", "blue white red"},
        {"ZA", "red blue green white"},
        {"ZM", "green red black orange"},
        {"ZW", "green yellow red black white"},
    };
    return table;
}

// The three limits catch different faults. Covering 0.85 leaves up to 0.15 for blended edges and
// small emblems, but that rest must be spread out: a flag covered to 0.88 whose other 0.12 is all
// one unnamed colour passes the second limit and fails the third.
constexpr double kEachAtLeast = 0.02;      // of the flag, for every colour named
constexpr double kTogetherAtLeast = 0.85;  // of the flag, for the colours named
constexpr double kOtherAtMost = 0.10;      // of the flag, for any colour left out

// Gives the part of the flag each colour name takes, from 0 to 1, by adding one pixel's worth per
// pixel, so the shares sum to about 1. A colour with no pixel has no entry at all.
std::map<std::string, double> Shares(const Texture2D& flag) {
    std::map<std::string, double> shares;
    for (const Color32& c : flag.GetPixels32())
        shares[ColourName(c)] += 1.0 / static_cast<double>(flag.GetPixels32().size());
    return shares;
}

// Turns shares into text for failure messages, in alphabetical order of the names. Adding a half
// before the cast rounds to the nearest percent: 0.856 becomes 86, and a trace of 0.004 shows as
// 0.
std::string Describe(const std::map<std::string, double>& shares) {
    std::ostringstream out;
    for (const auto& [name, share] : shares)
        out << name << " " << static_cast<int>(share * 100 + 0.5) << "% ";
    return out.str();
}

// The loop finds countries without an entry here, and comparing the sizes afterwards finds entries
// for codes the country table lacks. A country added there therefore needs a line in MainColours
// too.
TEST(FlagColours, TheTableHoldsEveryCountryOfTheCountryTable) {
    for (int i = 0; i < CountriesFlags::kCount; ++i)
        EXPECT_TRUE(MainColours().count(CountriesFlags::CodeOf(i))) << CountriesFlags::CodeOf(i);
    EXPECT_EQ(MainColours().size(), static_cast<size_t>(CountriesFlags::kCount));
}

// Goes through the colour table rather than the country table, so it relies on the test above to
// know that no country is skipped.
TEST(FlagColours, EveryFlagIsDrawnInItsMainColours) {
    for (const auto& [code, colours] : MainColours()) {
        // A new texture for each code keeps one flag's pixels from being counted in the next.
        Texture2D flag(FlagPainter::kWidth, FlagPainter::kHeight);
        FlagPainter::Paint(code, flag);
        std::map<std::string, double> shares = Shares(flag);
        std::istringstream names(colours);
        double together = 0.0;
        for (std::string name; names >> name;) {
            // Indexing adds a missing colour with a share of zero, so a named colour that was
            // never painted fails this check like one that is too small, and the loop carries on
            // to the other names.
            EXPECT_GE(shares[name], kEachAtLeast)
                << code << " has little " << name << ": " << Describe(shares);
            together += shares[name];
            // Taking each named colour out leaves just the unnamed ones in the map, which both the
            // message and the last loop below depend on.
            shares.erase(name);
        }
        EXPECT_GE(together, kTogetherAtLeast)
            << code << ": " << colours << " cover too little; the rest " << Describe(shares);
        // Runs even when the cover was too small, so one failing flag reports the shortfall and
        // the colour that took its place together.
        for (const auto& [other, share] : shares)
            EXPECT_LE(share, kOtherAtMost) << code << " has " << other << ", which the table leaves out";
    }
}

}  // namespace
}  // namespace stel

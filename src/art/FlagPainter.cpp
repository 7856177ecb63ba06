/*
 * Paints a country's flag into a texture from a short text recipe looked up by country code. Paint
 * finds the recipe in Designs and gives it to a FlagDrawing made for that one picture, whose
 * Design method cuts it at the semicolons and runs the steps in order, each over the last. Step
 * draws simple shapes itself through Painter, and passes the Union flag to UnionInBox and the
 * designs too intricate for the recipe language to Named. Positions are fractions of the picture,
 * so one recipe serves any size. Nothing clears the picture first, so a recipe's opening steps
 * have to cover it.
 */
#include "art/FlagPainter.h"

#include <cmath>
#include <map>
#include <sstream>
#include <vector>

#include "engine/render/Painter.h"

namespace stel {

namespace {
// Turns six hex digits without a '#' into an opaque colour. "C8102E" is read in pairs as 200, 16
// and 46, giving about 0.78, 0.06 and 0.18. The text must really be six hex digits: Step checks
// that before calling, and the other callers pass literals.
Color Hex(const std::string& h) {
    // Pair i starts at character 2 * i, so 0, 1 and 2 pick red, green and blue.
    auto c = [&](int i) { return std::stoi(h.substr(i * 2, 2), nullptr, 16) / 255.0f; };
    return {c(0), c(1), c(2), 1.0f};
}

// Each flag as steps separated by ';', painted in turn. Colours are RRGGBB; x and widths are fractions
// of the flag's width, y, heights, radii and thicknesses fractions of its height (0 at the top).
//   H c...          horizontal bands, top to bottom     V c...        vertical bands, hoist to fly
//   F c             the whole flag                      R c x y w h   a box
//   D c x y r       a disc                              U/L c x y r   its upper or lower half
//   S c x y r [n]   a star of n points (5)              P c x y ...   a polygon
//   T c f           a triangle from the hoist's corners to f of the width at mid height
//   N c [c]         a Nordic cross, and a narrower one inside it
//   X c t           a saltire                           + c t         a centred cross
//   / c t           a band from the lower hoist corner to the upper fly corner; \ the other diagonal
//   UK x y w h      the Union flag in that box (a canton: UK 0 0 0.5 0.5)
//   and the designs drawn whole by name: US CA TR CN BR KR AU NZ IL GR WORLD.
const std::map<std::string, std::string>& Designs() {
    // Recipes used by several codes are named once here. They have to stand before the map, whose
    // initialiser copies them, and some rows append further steps to the ensign, which is why
    // those additions begin with "; ".
    static const std::string french = "V 002654 FFFFFF ED2939";
    static const std::string norwegian = "F BA0C2F; N FFFFFF 00205B";
    // A dependency's blue ensign: the Union flag in the canton and a badge in the fly.
    static const std::string ensign = "F 012169; UK 0 0 0.5 0.5; R FFFFFF 0.66 0.32 0.16 0.36";
    // Keys are matched exactly, in capitals. A row may hold just the name of a whole design, and
    // two codes may share one: HM draws AU, UM draws US and EW draws WORLD. When adding a row, put
    // the ground first and the emblems last, and write a wider band by repeating its colour, as CO
    // does with two FCD116 out of four bands.
    static const std::map<std::string, std::string> designs{
        {"AD", "V 10069F FEDF00 D0103A; R C7A93A 0.45 0.38 0.1 0.24"},
        {"AE", "H 00732F FFFFFF 000000; R FF0000 0 0 0.25 1"},
        {"AF", "V 000000 D32011 007A36; D FFFFFF 0.5 0.5 0.14"},
        {"AG",
         "F CE1126; P 000000 0 0 1 0 0.5 1; P 0072C6 0.19 0.38 0.81 0.38 0.5 1; "
         "P FFFFFF 0.31 0.62 0.69 0.62 0.5 1; S FCD116 0.5 0.3 0.14 16"},
        {"AI", ensign + "; R FF9F00 0.7 0.4 0.08 0.16"},
        {"AL",
         "F E41E20; P 000000 0.5 0.15 0.6 0.32 0.8 0.22 0.7 0.55 0.57 0.62 0.6 0.86 0.5 0.76 0.4 0.86 "
         "0.43 0.62 0.3 0.55 0.2 0.22 0.4 0.32"},
        {"AM", "H D90012 0033A0 F2A800"},
        {"AO", "H CC092F 000000; S FFCB00 0.5 0.5 0.16"},
        {"AQ", "F 3A7DCE; D FFFFFF 0.5 0.5 0.3"},
        {"AR", "H 74ACDF FFFFFF 74ACDF; D F6B40E 0.5 0.5 0.1"},
        {"AS", "F 002B7F; P BF0A30 1 -0.06 0 0.5 1 1.06; P FFFFFF 1 0.08 0.12 0.5 1 0.92"},
        {"AT", "H ED2939 FFFFFF ED2939"},
        {"AU", "AU"},
        {"AW", "F 418FDE; R FFD100 0 0.62 1 0.06; R FFD100 0 0.74 1 0.06; S F9423A 0.18 0.25 0.14 4"},
        {"AX", "F 0064AD; N FFD300 DA0E15"},
        {"AZ",
         "H 00B5E2 EF3340 509E2F; D FFFFFF 0.47 0.5 0.13; D EF3340 0.5 0.5 0.105; S FFFFFF 0.58 0.5 0.06 8"},
        {"BA",
         "F 002395; P FECB00 0.27 0 0.73 0 0.73 1; S FFFFFF 0.2 0.08 0.05; S FFFFFF 0.3 0.3 0.05; "
         "S FFFFFF 0.4 0.52 0.05; S FFFFFF 0.5 0.74 0.05; S FFFFFF 0.6 0.96 0.05"},
        {"BB", "V 00267F FFC726 00267F; P 000000 0.44 0.3 0.5 0.25 0.56 0.3 0.52 0.7 0.48 0.7"},
        {"BD", "F 006A4E; D F42A41 0.45 0.5 0.3"},
        {"BE", "V 000000 FDDA24 EF3340"},
        {"BF", "H EF2B2D 009E49; S FCD116 0.5 0.5 0.16"},
        {"BG", "H FFFFFF 00966E D62612"},
        {"BH",
         "F CE1126; P FFFFFF 0 0 0.25 0 0.35 0.1 0.25 0.2 0.35 0.3 0.25 0.4 0.35 0.5 0.25 0.6 0.35 0.7 "
         "0.25 0.8 0.35 0.9 0.25 1 0 1"},
        {"BI",
         "F CE1126; P 1EB53A 0 0 0.5 0.5 0 1; P 1EB53A 1 0 0.5 0.5 1 1; X FFFFFF 0.14; "
         "D FFFFFF 0.5 0.5 0.28; S CE1126 0.5 0.5 0.07 6"},
        {"BJ", "F FCD116; R 008751 0 0 0.4 1; R E8112D 0.4 0.5 0.6 0.5"},
        {"BL", french},
        {"BM", "F CF142B; UK 0 0 0.5 0.5; R FFFFFF 0.66 0.32 0.16 0.36"},
        {"BN",
         "F F7E017; P FFFFFF 0 0.2 1 0.6 1 0.82 0 0.42; P 000000 0 0.42 1 0.82 1 0.98 0 0.58; "
         "D CF1126 0.5 0.5 0.14"},
        {"BO", "H D52B1E F9E300 007934"},
        {"BQ",
         "F 012A87; P F9E814 0 0 0.55 0 0 0.7; P FFFFFF 0.55 0 0.8 0 0 1 0 0.7; S DC171D 0.22 0.3 0.08 6"},
        {"BR", "BR"},
        {"BS", "H 00ABC9 FFC72C 00ABC9; T 000000 0.45"},
        {"BT", "P FFD520 0 0 1 0 0 1; P FF4E12 1 0 1 1 0 1; D FFFFFF 0.5 0.5 0.2"},
        {"BV", norwegian},
        {"BW", "F 75AADB; R FFFFFF 0 0.375 1 0.25; R 000000 0 0.42 1 0.16"},
        {"BY", "H C8313E C8313E 4AA657; R FFFFFF 0 0 0.11 1; R C8313E 0.04 0 0.03 1"},
        {"BZ",
         "H CE1126 003F87 003F87 003F87 003F87 003F87 003F87 003F87 003F87 CE1126; D FFFFFF 0.5 0.5 0.3"},
        {"CA", "CA"},
        {"CC",
         "F 008000; D FFE000 0.28 0.5 0.18; S FFE000 0.72 0.2 0.08 7; S FFE000 0.86 0.45 0.08 7; "
         "S FFE000 0.72 0.8 0.08 7; S FFE000 0.6 0.5 0.06 7"},
        {"CD", "F 007FFF; / F7D618 0.36; / CE1021 0.24; S F7D618 0.15 0.22 0.14"},
        {"CF", "H 003082 FFFFFF 289728 FFCE00; R D21034 0.44 0 0.12 1; S FFCE00 0.15 0.12 0.09"},
        {"CG", "F FBDE4A; P 009543 0 0 0.7 0 0 1; P DC241F 1 0 1 1 0.3 1"},
        {"CH", "F DA291C; R FFFFFF 0.42 0.2 0.16 0.6; R FFFFFF 0.26 0.42 0.48 0.16"},
        {"CI", "V F77F00 FFFFFF 009E60"},
        {"CK",
         "F 012169; UK 0 0 0.5 0.5; S FFFFFF 0.75 0.22 0.05; S FFFFFF 0.9 0.4 0.05; S FFFFFF 0.88 0.68 0.05; "
         "S FFFFFF 0.75 0.8 0.05; S FFFFFF 0.62 0.68 0.05; S FFFFFF 0.6 0.4 0.05"},
        {"CL", "H FFFFFF D52B1E; R 0039A6 0 0 0.333 0.5; S FFFFFF 0.1667 0.25 0.13"},
        {"CM", "V 007A5E CE1126 FCD116; S FCD116 0.5 0.5 0.13"},
        {"CN", "CN"},
        {"CO", "H FCD116 FCD116 003893 CE1126"},
        {"CR", "H 002B7F FFFFFF CE1126 CE1126 FFFFFF 002B7F"},
        {"CU", "H 002A8F FFFFFF 002A8F FFFFFF 002A8F; T CB1515 0.45; S FFFFFF 0.15 0.5 0.13"},
        {"CV",
         "F 003893; R FFFFFF 0 0.5 1 0.25; R CF2027 0 0.583 1 0.083; S F7D116 0.375 0.42 0.05; "
         "S F7D116 0.3 0.62 0.05; S F7D116 0.45 0.62 0.05; S F7D116 0.375 0.82 0.05"},
        {"CW", "F 002B7F; R F9E814 0 0.625 1 0.125; S FFFFFF 0.12 0.15 0.07; S FFFFFF 0.24 0.3 0.09"},
        {"CX", "P 0021AD 0 0 1 0 0 1; P 1C8A42 1 0 1 1 0 1; D FFC639 0.5 0.5 0.14"},
        {"CY",
         "F FFFFFF; P D57800 0.22 0.45 0.42 0.3 0.62 0.28 0.8 0.22 0.72 0.4 0.55 0.5 0.35 0.55; "
         "P 4E5B31 0.4 0.72 0.5 0.62 0.6 0.72 0.5 0.78"},
        {"CZ", "H FFFFFF D7141A; T 11457E 0.5"},
        {"DE", "H 000000 DD0000 FFCE00"},
        {"DJ", "H 6AB2E7 12AD2B; T FFFFFF 0.48; S D7141A 0.17 0.5 0.1"},
        {"DK", "F C8102E; N FFFFFF"},
        {"DM", "F 006B3F; + FFFFFF 0.2; + 000000 0.13; + FCD116 0.06; D D41C30 0.5 0.5 0.22"},
        {"DO",
         "F FFFFFF; R 002D62 0 0 0.44 0.42; R CE1126 0.56 0 0.44 0.42; R CE1126 0 0.58 0.44 0.42; "
         "R 002D62 0.56 0.58 0.44 0.42"},
        {"DZ", "V 006233 FFFFFF; D D21034 0.5 0.5 0.25; D FFFFFF 0.55 0.5 0.2; S D21034 0.58 0.5 0.1"},
        {"EC", "H FFDD00 FFDD00 034EA2 ED1C24; D 6C4E1F 0.5 0.5 0.1"},
        {"EE", "H 0072CE 000000 FFFFFF"},
        {"EG", "H CE1126 FFFFFF 000000; D C09300 0.5 0.5 0.08"},
        {"EH", "H 000000 FFFFFF 007A3D; T C4111B 0.33; D C4111B 0.55 0.5 0.1; D FFFFFF 0.57 0.5 0.08"},
        {"ER",
         "P 12AD2B 0 0 1 0 1 0.5; P 4189DD 0 1 1 1 1 0.5; P EA0437 0 0 1 0.5 0 1; D FFC726 0.25 0.5 0.15"},
        {"ES", "H AA151B F1BF00 F1BF00 AA151B"},
        {"ET", "H 078930 FCDD09 DA121A; D 0F47AF 0.5 0.5 0.22; S FCDD09 0.5 0.5 0.15"},
        {"EW", "WORLD"},
        {"FI", "F FFFFFF; N 002F6C"},
        {"FJ", "F 68BFE5; UK 0 0 0.5 0.5; R FFFFFF 0.66 0.3 0.18 0.4; R CE1126 0.66 0.3 0.18 0.1"},
        {"FK", ensign},
        {"FM",
         "F 75B2DD; S FFFFFF 0.5 0.25 0.1; S FFFFFF 0.35 0.5 0.1; S FFFFFF 0.65 0.5 0.1; S FFFFFF 0.5 0.75 "
         "0.1"},
        {"FO", "F FFFFFF; N 0065BD ED2939"},
        {"FR", french},
        {"GA", "H 009E60 FCD116 3A75C4"},
        {"GB", "UK 0 0 1 1"},
        {"GD",
         "F CE1126; P FCD116 0.1 0.15 0.9 0.15 0.5 0.5; P FCD116 0.1 0.85 0.9 0.85 0.5 0.5; "
         "P 007A5E 0.1 0.15 0.1 0.85 0.5 0.5; P 007A5E 0.9 0.15 0.9 0.85 0.5 0.5; D CE1126 0.5 0.5 0.13"},
        {"GE",
         "F FFFFFF; + FF0000 0.2; R FF0000 0.17 0.15 0.08 0.12; R FF0000 0.75 0.15 0.08 0.12; "
         "R FF0000 0.17 0.73 0.08 0.12; R FF0000 0.75 0.73 0.08 0.12"},
        {"GF", french},
        {"GG", "F FFFFFF; + E8112D 0.24; + F9DD16 0.08"},
        {"GH", "H CE1126 FCD116 006B3F; S 000000 0.5 0.5 0.16"},
        {"GI", "H FFFFFF FFFFFF DA000C; R DA000C 0.36 0.2 0.28 0.3"},
        {"GL", "H FFFFFF D00C33; U D00C33 0.37 0.5 0.33; L FFFFFF 0.37 0.5 0.33"},
        {"GM", "H CE1126 0C1C8C 3A7728; R FFFFFF 0 0.3333 1 0.0556; R FFFFFF 0 0.6111 1 0.0556"},
        {"GN", "V CE1126 FCD116 009460"},
        {"GP", french},
        {"GQ", "H 3E9A00 FFFFFF E32118; T 0073CE 0.22"},
        {"GR", "GR"},
        {"GS", ensign},
        {"GT", "V 4997D0 FFFFFF 4997D0; D 6AB04C 0.5 0.5 0.12"},
        {"GU", "F C62139; R 00297B 0.04 0.06 0.92 0.88; D 6AB2E7 0.5 0.5 0.28"},
        {"GW", "H FCD116 009E49; R CE1126 0 0 0.333 1; S 000000 0.1667 0.5 0.13"},
        {"GY", "F 009E49; T FFFFFF 1; T FCD116 0.94; T 000000 0.5; T CE1126 0.45"},
        {"HK", "F DE2910; S FFFFFF 0.5 0.5 0.3"},
        {"HM", "AU"},
        {"HN", "H 0073CF FFFFFF 0073CF; S 0073CF 0.5 0.5 0.05"},
        {"HR", "H FF0000 FFFFFF 171796; R FF0000 0.42 0.25 0.16 0.3"},
        {"HT", "H 00209F D21034; R FFFFFF 0.38 0.34 0.24 0.32"},
        {"HU", "H CE2939 FFFFFF 477050"},
        {"ID", "H FF0000 FFFFFF"},
        {"IE", "V 169B62 FFFFFF FF883E"},
        {"IL", "IL"},
        {"IM", "F CF142B; S FFFFFF 0.5 0.5 0.18 3"},
        {"IN", "H FF9933 FFFFFF 138808; D 000080 0.5 0.5 0.11; D FFFFFF 0.5 0.5 0.08"},
        {"IO", "H FFFFFF 2B3F88 FFFFFF 2B3F88 FFFFFF 2B3F88 FFFFFF 2B3F88 FFFFFF 2B3F88; UK 0 0 0.5 0.5"},
        {"IQ", "H CE1126 FFFFFF 000000; R 007A3D 0.32 0.44 0.36 0.12"},
        {"IR", "H 239F40 FFFFFF DA0000; D DA0000 0.5 0.5 0.09"},
        {"IS", "F 02529C; N FFFFFF DC1E35"},
        {"IT", "V 009246 FFFFFF CE2B37"},
        {"JE", "F FFFFFF; X DF112D 0.13; R DF112D 0.44 0.1 0.12 0.16"},
        {"JM", "F 009B3A; P 000000 0 0 0.5 0.5 0 1; P 000000 1 0 0.5 0.5 1 1; X FED100 0.15"},
        {"JO", "H 000000 FFFFFF 007A3D; T CE1126 0.5; S FFFFFF 0.18 0.5 0.07 7"},
        {"JP", "F FFFFFF; D BC002D 0.5 0.5 0.3"},
        {"KE",
         "H 000000 BB0000 006600; R FFFFFF 0 0.3 1 0.067; R FFFFFF 0 0.633 1 0.067; "
         "P BB0000 0.5 0.15 0.6 0.5 0.5 0.85 0.4 0.5; P 000000 0.5 0.3 0.54 0.5 0.5 0.7 0.46 0.5"},
        {"KG", "F E8112D; D FFEF00 0.5 0.5 0.28; D E8112D 0.5 0.5 0.17; D FFEF00 0.5 0.5 0.12"},
        {"KH", "H 032EA1 E00025 E00025 032EA1; R FFFFFF 0.36 0.36 0.28 0.28"},
        {"KI", "H CE1126 CE1126 CE1126 003F87 FFFFFF 003F87 FFFFFF; S FCD116 0.5 0.3 0.12"},
        {"KM",
         "H FFC61E FFFFFF CE1126 3A75C4; T 3D8E33 0.45; D FFFFFF 0.15 0.5 0.16; D 3D8E33 0.19 0.5 0.14"},
        {"KN",
         "F 009E49; P CE1126 1 0 1 1 0 1; / FCD116 0.44; / 000000 0.3; S FFFFFF 0.4 0.6 0.08; "
         "S FFFFFF 0.6 0.4 0.08"},
        {"KP",
         "H 024FA2 ED1C27 ED1C27 ED1C27 ED1C27 024FA2; R FFFFFF 0 0.1667 1 0.035; "
         "R FFFFFF 0 0.798 1 0.035; D FFFFFF 0.35 0.5 0.18; S ED1C27 0.35 0.5 0.16"},
        {"KR", "KR"},
        {"KW", "H 007A3D FFFFFF CE1126; P 000000 0 0 0.25 0.333 0.25 0.667 0 1"},
        {"KY", ensign},
        {"KZ", "F 00AFCA; D FEC50C 0.5 0.45 0.16; R FEC50C 0.05 0 0.04 1"},
        {"LA", "H CE1126 002868 002868 CE1126; D FFFFFF 0.5 0.5 0.2"},
        {"LB", "H ED1C24 FFFFFF FFFFFF ED1C24; P 00A651 0.5 0.3 0.62 0.68 0.38 0.68"},
        {"LC",
         "F 65CFFF; P FFFFFF 0.5 0.1 0.74 0.9 0.26 0.9; P 000000 0.5 0.2 0.68 0.9 0.32 0.9; "
         "P FCD116 0.5 0.5 0.74 0.9 0.26 0.9"},
        {"LI", "H 002B7F CE1126; D FFD83D 0.25 0.25 0.1"},
        {"LK",
         "F FFC125; R 00704A 0.04 0.06 0.12 0.88; R FF7300 0.16 0.06 0.12 0.88; R 8D153A 0.32 0.06 0.64 "
         "0.88"},
        {"LR",
         "H BF0A30 FFFFFF BF0A30 FFFFFF BF0A30 FFFFFF BF0A30 FFFFFF BF0A30 FFFFFF BF0A30; "
         "R 002868 0 0 0.3 0.4545; S FFFFFF 0.15 0.227 0.13"},
        {"LS",
         "H 00209F 00209F 00209F FFFFFF FFFFFF FFFFFF FFFFFF 009543 009543 009543; "
         "P 000000 0.5 0.36 0.58 0.62 0.42 0.62"},
        {"LT", "H FDB913 006A44 C1272D"},
        {"LU", "H EF3340 FFFFFF 00A3E0"},
        {"LV", "H 9E3039 9E3039 FFFFFF 9E3039 9E3039"},
        {"LY",
         "H E70013 000000 000000 239E46; D FFFFFF 0.48 0.5 0.14; D 000000 0.51 0.5 0.12; "
         "S FFFFFF 0.57 0.5 0.05"},
        {"MA", "F C1272D; S 006233 0.5 0.5 0.24"},
        {"MC", "H CE1126 FFFFFF"},
        {"MD", "V 0046AE FFD200 CC092F; D AD7F00 0.5 0.5 0.12"},
        {"ME", "F D3AE3B; R C40308 0.04 0.06 0.92 0.88; D D3AE3B 0.5 0.5 0.22"},
        {"MF", french},
        {"MG", "H FC3D32 007E3A; R FFFFFF 0 0 0.333 1"},
        {"MH", "F 003893; / FFFFFF 0.16; / DD7500 0.08; S FFFFFF 0.2 0.28 0.14 24"},
        {"MK", "F D20000; X FFE600 0.12; + FFE600 0.12; D D20000 0.5 0.5 0.19; D FFE600 0.5 0.5 0.14"},
        {"ML", "V 14B53A FCD116 CE1126"},
        {"MM", "H FECB00 34B233 EA2839; S FFFFFF 0.5 0.55 0.36"},
        {"MN", "V DA2032 0066B3 DA2032; R FFD900 0.13 0.2 0.07 0.6"},
        {"MO", "F 00785E; D FFFFFF 0.5 0.58 0.16; S FFCE00 0.5 0.2 0.07"},
        {"MP", "F 0071BC; D FFFFFF 0.5 0.5 0.26; S 0071BC 0.5 0.5 0.17"},
        {"MQ", french},
        {"MR",
         "H D01C1F 00A95C 00A95C 00A95C 00A95C D01C1F; D FFD700 0.5 0.55 0.2; D 00A95C 0.5 0.47 0.19; "
         "S FFD700 0.5 0.38 0.07"},
        {"MS", ensign + "; R 00A2DD 0.7 0.36 0.08 0.16"},
        {"MT", "V FFFFFF CF142B; R C0C0C0 0.07 0.07 0.1 0.15"},
        {"MU", "H EA2839 1A206D FFD500 00A551"},
        {"MV", "F D21034; R 007E3A 0.25 0.25 0.5 0.5; D FFFFFF 0.52 0.5 0.14; D 007E3A 0.56 0.5 0.12"},
        {"MW", "H 000000 CE1126 339E35; U CE1126 0.5 0.333 0.18"},
        {"MX", "V 006847 FFFFFF CE1126; D 8C6B3F 0.5 0.5 0.1"},
        {"MY",
         "H CC0001 FFFFFF CC0001 FFFFFF CC0001 FFFFFF CC0001 FFFFFF CC0001 FFFFFF CC0001 FFFFFF CC0001 "
         "FFFFFF; R 010066 0 0 0.5 0.5714; D FFCC00 0.2 0.285 0.17; D 010066 0.23 0.285 0.15; "
         "S FFCC00 0.36 0.285 0.12 14"},
        {"MZ",
         "H 009739 000000 FCE100; R FFFFFF 0 0.3 1 0.04; R FFFFFF 0 0.66 1 0.04; T D21034 0.45; "
         "S FCE100 0.16 0.5 0.1"},
        {"NA",
         "P 003580 0 0 1 0 0 1; P 009543 1 0 1 1 0 1; / FFFFFF 0.34; / D21034 0.24; S FFCE00 0.18 0.22 0.1 "
         "12"},
        {"NC", "H 0035AD ED4135 009543; D FAE600 0.37 0.5 0.3"},
        {"NE", "H E05206 FFFFFF 0DB02B; D E05206 0.5 0.5 0.12"},
        {"NF", "V 007934 FFFFFF FFFFFF 007934; P 007934 0.5 0.15 0.6 0.85 0.4 0.85"},
        {"NG", "V 008751 FFFFFF 008751"},
        {"NI", "H 0067C6 FFFFFF 0067C6; P FCD116 0.5 0.42 0.55 0.56 0.45 0.56"},
        {"NL", "H AE1C28 FFFFFF 21468B"},
        {"NO", norwegian},
        {"NP",
         "F FFFFFF; P 003893 0.1 0.02 0.85 0.5 0.45 0.5 0.85 0.98 0.1 0.98; "
         "P DC143C 0.14 0.08 0.74 0.46 0.33 0.46 0.74 0.93 0.14 0.93; D FFFFFF 0.3 0.33 0.08; "
         "D FFFFFF 0.3 0.75 0.08"},
        {"NR", "F 002B7F; R FFC61E 0 0.47 1 0.06; S FFFFFF 0.25 0.72 0.1 12"},
        {"NU", "F FEDD00; UK 0 0 0.5 0.5"},
        {"NZ", "NZ"},
        {"OM", "H FFFFFF DB161B 008000; R DB161B 0 0 0.33 1"},
        {"PA",
         "F FFFFFF; R 005293 0 0.5 0.5 0.5; R D21034 0.5 0 0.5 0.5; S 005293 0.25 0.25 0.13; "
         "S D21034 0.75 0.75 0.13"},
        {"PE", "V D91023 FFFFFF D91023"},
        {"PF", "H CE1126 FFFFFF FFFFFF CE1126; D F5C818 0.5 0.5 0.16"},
        {"PG",
         "P CE1126 0 0 1 0 1 1; P 000000 0 0 1 1 0 1; S FFFFFF 0.25 0.6 0.06; S FFFFFF 0.18 0.78 0.06; "
         "S FFFFFF 0.32 0.78 0.06; D FCD116 0.7 0.3 0.12"},
        {"PH", "H 0038A8 CE1126; T FFFFFF 0.5; D FCD116 0.17 0.5 0.09"},
        {"PK",
         "V FFFFFF 01411C 01411C 01411C; D FFFFFF 0.62 0.5 0.26; D 01411C 0.66 0.45 0.23; "
         "S FFFFFF 0.74 0.38 0.08"},
        {"PL", "H FFFFFF DC143C"},
        {"PM", french},
        {"PN", ensign},
        {"PR", "H ED0000 FFFFFF ED0000 FFFFFF ED0000; T 0050F0 0.45; S FFFFFF 0.15 0.5 0.13"},
        {"PS", "H 000000 FFFFFF 007A3D; T CE1126 0.5"},
        {"PT",
         "V 006600 006600 FF0000 FF0000 FF0000; D FFFF00 0.4 0.5 0.25; D FFFFFF 0.4 0.5 0.14; "
         "D FF0000 0.4 0.5 0.1"},
        {"PW", "F 0099FF; D FFDE00 0.45 0.5 0.3"},
        {"PY", "H D52B1E FFFFFF 0038A8; D FCD116 0.5 0.5 0.08"},
        {"QA",
         "F 8D1B3D; P FFFFFF 0 0 0.3 0 0.4 0.0556 0.3 0.1111 0.4 0.1667 0.3 0.2222 0.4 0.2778 0.3 0.3333 "
         "0.4 0.3889 0.3 0.4444 0.4 0.5 0.3 0.5556 0.4 0.6111 0.3 0.6667 0.4 0.7222 0.3 0.7778 0.4 0.8333 "
         "0.3 0.8889 0.4 0.9444 0.3 1 0 1"},
        {"RE", french},
        {"RO", "V 002B7F FCD116 CE1126"},
        {"RS", "H C6363C 0C4076 FFFFFF; R C6363C 0.28 0.25 0.12 0.5"},
        {"RU", "H FFFFFF 0039A6 D52B1E"},
        {"RW", "H 00A1DE 00A1DE FAD201 20603D; D FAD201 0.82 0.25 0.11"},
        {"SA", "F 006C35; R FFFFFF 0.25 0.68 0.5 0.04; R FFFFFF 0.3 0.3 0.4 0.12"},
        {"SB",
         "P 0051BA 0 0 1 0 0 1; P 215B33 1 0 1 1 0 1; / FCD116 0.1; S FFFFFF 0.12 0.2 0.06; "
         "S FFFFFF 0.3 0.2 0.06; S FFFFFF 0.21 0.35 0.06"},
        {"SC",
         "P 003F87 0 1 0 0 0.333 0; P FCD856 0 1 0.333 0 0.667 0; P D62828 0 1 0.667 0 1 0 1 0.333; "
         "P FFFFFF 0 1 1 0.333 1 0.667; P 007A3D 0 1 1 0.667 1 1"},
        {"SD", "H D21034 FFFFFF 000000; T 007229 0.33"},
        {"SE", "F 006AA7; N FECC00"},
        {"SG", "H EF3340 FFFFFF; D FFFFFF 0.2 0.25 0.17; D EF3340 0.24 0.25 0.15; S FFFFFF 0.3 0.25 0.05"},
        {"SH", ensign},
        {"SI", "H FFFFFF 005DA4 ED1C24; R 005DA4 0.2 0.2 0.14 0.3"},
        {"SJ", norwegian},
        {"SK",
         "H FFFFFF 0B4EA2 EE1C25; P EE1C25 0.22 0.22 0.44 0.22 0.44 0.55 0.33 0.78 0.22 0.55; "
         "R FFFFFF 0.32 0.3 0.02 0.3; R FFFFFF 0.27 0.37 0.12 0.03"},
        {"SL", "H 1EB53A FFFFFF 0072C6"},
        {"SM", "H FFFFFF 5EB6E4; D C7A93A 0.5 0.5 0.1"},
        {"SN", "V 00853F FDEF42 E31B23; S 00853F 0.5 0.5 0.16"},
        {"SO", "F 4189DD; S FFFFFF 0.5 0.5 0.26"},
        {"SR",
         "H 377E3F 377E3F FFFFFF B40A2D B40A2D B40A2D B40A2D FFFFFF 377E3F 377E3F; S ECC81D 0.5 0.5 0.19"},
        {"SS",
         "H 000000 DA121A 078930; R FFFFFF 0 0.3 1 0.05; R FFFFFF 0 0.65 1 0.05; T 0F47AF 0.42; "
         "S FCDD09 0.13 0.5 0.1"},
        {"ST", "H 12AD2B FFCE00 12AD2B; T D21034 0.3; S 000000 0.5 0.5 0.1; S 000000 0.75 0.5 0.1"},
        {"SV", "H 0047AB FFFFFF 0047AB; D FCD116 0.5 0.5 0.08"},
        {"SX", "H DC171D 012A87; T FFFFFF 0.5"},
        {"SY", "H CE1126 FFFFFF 000000; S 007A3D 0.35 0.5 0.11; S 007A3D 0.65 0.5 0.11"},
        {"SZ",
         "H 3E5EB9 FFD900 B10C0C B10C0C B10C0C FFD900 3E5EB9; P FFFFFF 0.3 0.5 0.5 0.4 0.7 0.5 0.5 0.6; "
         "P 000000 0.5 0.4 0.7 0.5 0.5 0.6"},
        {"TC", ensign + "; R FCD116 0.68 0.34 0.12 0.3"},
        {"TD", "V 002664 FECB00 C60C30"},
        {"TF",
         "F 002395; R FFFFFF 0.133 0 0.133 0.4; R ED2939 0.267 0 0.133 0.4; R FFFFFF 0 0.4 0.4 0.03; "
         "S FFFFFF 0.75 0.6 0.06; S FFFFFF 0.62 0.75 0.06; S FFFFFF 0.88 0.75 0.06"},
        {"TG", "H 006A4E FFCE00 006A4E FFCE00 006A4E; R D21034 0 0 0.4 0.6; S FFFFFF 0.2 0.3 0.16"},
        {"TH", "H A51931 F4F5F8 2D2A4A 2D2A4A F4F5F8 A51931"},
        {"TJ", "H CC0000 CC0000 FFFFFF FFFFFF FFFFFF 006600 006600; D F8C300 0.5 0.5 0.08"},
        {"TK",
         "F 00247D; P FED100 0.2 0.62 0.85 0.42 0.85 0.52 0.3 0.72; S FFFFFF 0.25 0.25 0.06; "
         "S FFFFFF 0.4 0.35 0.06"},
        {"TL", "F DC241F; T FFC726 0.5; T 000000 0.33; S FFFFFF 0.11 0.5 0.08"},
        {"TM", "F 00843D; R D22630 0.12 0 0.12 1; D FFFFFF 0.4 0.25 0.12; D 00843D 0.43 0.25 0.11"},
        {"TN",
         "F E70013; D FFFFFF 0.5 0.5 0.25; D E70013 0.52 0.5 0.17; D FFFFFF 0.56 0.5 0.14; "
         "S E70013 0.55 0.5 0.09"},
        {"TO", "F C10000; R FFFFFF 0 0 0.42 0.5; R C10000 0.17 0.08 0.08 0.34; R C10000 0.08 0.21 0.26 0.08"},
        {"TR", "TR"},
        {"TT", "F CE1126; \\ FFFFFF 0.42; \\ 000000 0.3"},
        {"TV",
         "F 5B97B1; UK 0 0 0.5 0.5; S FCD116 0.65 0.6 0.05; S FCD116 0.8 0.4 0.05; S FCD116 0.9 0.75 0.05; "
         "S FCD116 0.7 0.85 0.05"},
        {"TW",
         "F FE0000; R 000095 0 0 0.5 0.5; S FFFFFF 0.25 0.25 0.2 12; D 000095 0.25 0.25 0.1; "
         "D FFFFFF 0.25 0.25 0.08"},
        {"TZ", "P 1EB53A 0 0 1 0 0 1; P 00A3DD 1 0 1 1 0 1; / FCD116 0.4; / 000000 0.28"},
        {"UA", "H 0057B7 FFD700"},
        {"UG", "H 000000 FCDC04 D90000 000000 FCDC04 D90000; D FFFFFF 0.5 0.5 0.2"},
        {"UM", "US"},
        {"US", "US"},
        {"UY",
         "H FFFFFF 0038A8 FFFFFF 0038A8 FFFFFF 0038A8 FFFFFF 0038A8 FFFFFF; R FFFFFF 0 0 0.4 0.555; "
         "D FCD116 0.2 0.277 0.15"},
        {"UZ",
         "H 0099B5 FFFFFF 1EB53A; R CE1126 0 0.32 1 0.03; R CE1126 0 0.65 1 0.03; D FFFFFF 0.15 0.16 0.1; "
         "D 0099B5 0.18 0.16 0.09"},
        {"VA", "V FFE000 FFFFFF; D C7A93A 0.75 0.5 0.1"},
        {"VC",
         "V 0072C6 FCD116 FCD116 009E60; P 009E60 0.4 0.5 0.45 0.3 0.5 0.5 0.45 0.7; "
         "P 009E60 0.5 0.5 0.55 0.3 0.6 0.5 0.55 0.7"},
        {"VE",
         "H FFCC00 00247D CF142B; S FFFFFF 0.35 0.45 0.04; S FFFFFF 0.42 0.4 0.04; S FFFFFF 0.5 0.38 0.04; "
         "S FFFFFF 0.58 0.4 0.04; S FFFFFF 0.65 0.45 0.04"},
        {"VG", ensign + "; R 006B3F 0.68 0.36 0.12 0.28"},
        {"VI", "F FFFFFF; D F4C53D 0.5 0.45 0.22; R 0F4D92 0.2 0.4 0.08 0.2; R 0F4D92 0.72 0.4 0.08 0.2"},
        {"VN", "F DA251D; S FFFF00 0.5 0.52 0.3"},
        {"VU", "H D21034 009543; T FDCE12 0.5; T 000000 0.42; R FDCE12 0.4 0.46 0.6 0.08"},
        {"WF",
         "F ED2939; R FFFFFF 0 0 0.4 0.5; R 002654 0.02 0.03 0.12 0.44; R FFFFFF 0.14 0.03 0.12 0.44; "
         "R ED2939 0.26 0.03 0.12 0.44"},
        {"WS",
         "F CE1126; R 002B7F 0 0 0.5 0.5; S FFFFFF 0.25 0.15 0.06; S FFFFFF 0.15 0.25 0.06; "
         "S FFFFFF 0.35 0.25 0.06; S FFFFFF 0.25 0.38 0.06"},
        {"YE", "H CE1126 FFFFFF 000000"},
        {"YT", french},
        {"ZA",
         "H E03C31 001489; P FFFFFF 0 0 0.18 0 0.52 0.3 1 0.3 1 0.7 0.52 0.7 0.18 1 0 1; "
         "P 007749 0 0.08 0.08 0 0.46 0.38 1 0.38 1 0.62 0.46 0.62 0.08 1 0 0.92; "
         "P FFB612 0 0.2 0.37 0.5 0 0.8; P 000000 0 0.28 0.27 0.5 0 0.72"},
        {"ZM",
         "F 198A00; R DE2010 0.6 0.3 0.133 0.7; R 000000 0.733 0.3 0.133 0.7; R EF7D00 0.867 0.3 0.133 0.7"},
        {"ZW", "H 006400 FFD200 D40000 000000 D40000 FFD200 006400; T FFFFFF 0.45; S D40000 0.14 0.5 0.11"},
    };
    // Returning the one static map by reference matters to Paint, which calls this twice and
    // compares an iterator from one call with the end from the other. Two copies could not be
    // compared that way.
    return designs;
}

// The painting of one flag on one picture. It keeps the picture's size as floats so that the steps
// can turn fractions into pixels, and holds only a reference to the texture, which must outlive
// it.
class FlagDrawing {
public:
    FlagDrawing(Texture2D& picture) : picture_(picture), p_(picture) {
        // The size is taken once, so the picture must keep its dimensions while the drawing is in
        // use.
        w_ = static_cast<float>(picture.width());
        h_ = static_cast<float>(picture.height());
    }

    // Splits the recipe and paints as it goes. "F BA0C2F; N FFFFFF 00205B" yields a fill and then
    // a cross on top of it; swapping the two would hide the cross. The space left in front of the
    // second step is harmless because Step reads by words.
    void Design(const std::string& design) {
        std::istringstream steps(design);
        for (std::string step; std::getline(steps, step, ';');)
            Step(step);
    }

private:
    // Scales x by the width and y by the height: on a 300 by 200 picture, (0.5, 0.25) becomes
    // (150, 50). Values outside 0 to 1 are passed on as they are; the AS row uses -0.06 and 1.06
    // to run its triangle past the edges.
    Vector2 At(float x, float y) const { return {x * w_, y * h_}; }

    // Runs one step: the first word selects the shape and the rest are its colours and numbers.
    // Colours and numbers are gathered in separate lists, so only the order within each list
    // counts. A first word that matches no shape paints nothing.
    void Step(const std::string& step) {
        std::istringstream words(step);
        std::string kind;
        words >> kind;
        // This takes numbers but no colour, so it has to be handled before the test below that
        // drops steps without one. The same holds for the named designs that follow.
        if (kind == "UK") return UnionInBox(Numbers(words));
        if (kind == "US" || kind == "CA" || kind == "TR" || kind == "CN" || kind == "BR" || kind == "KR" ||
            kind == "AU" || kind == "NZ" || kind == "IL" || kind == "GR" || kind == "WORLD")
            return Named(kind);
        std::vector<Color> colours;
        std::string word;
        std::vector<float> n;
        while (words >> word) {
            // A word of exactly six hex digits is a colour, and anything else must parse as a
            // number. "000000" is therefore black, while "0.1667", also six characters long, is a
            // number because of its point. A number written as six bare digits would be taken for
            // a colour.
            if (word.size() == 6 && word.find_first_not_of("0123456789ABCDEFabcdef") == std::string::npos)
                colours.push_back(Hex(word));
            else
                n.push_back(std::stof(word));
        }
        // Also covers a blank step, such as the one a trailing "; " would leave: it has no kind
        // and no colours, so it ends here.
        if (colours.empty()) return;
        // The shapes use this first colour alone, except H and V, which take the whole list, and
        // N, which looks for a second one.
        const Color c = colours[0];
        // The branches index n directly, so a row must give its shape all its numbers: four for R,
        // three for D, U, L and S, one for T, X, + and the two diagonals. Radii and thicknesses
        // scale by the height in both directions, which keeps discs round and cross arms equally
        // thick. On a 300 by 200 picture "+ FFFFFF 0.2" gives arms 40 pixels thick, one from y 80
        // to 120 and one from x 130 to 170. A star's inner radius is 0.4 of its outer one: 0.3
        // gives 60 and 24.
        if (kind == "H")
            p_.HorizontalStripes(colours);
        else if (kind == "V")
            p_.VerticalStripes(colours);
        else if (kind == "F")
            p_.Fill(c);
        else if (kind == "R")
            p_.Box(n[0] * w_, n[1] * h_, n[2] * w_, n[3] * h_, c);
        else if (kind == "D")
            p_.Circle(At(n[0], n[1]), n[2] * h_, c);
        else if (kind == "U" || kind == "L")
            HalfDisc(At(n[0], n[1]), n[2] * h_, kind == "U", c);
        else if (kind == "S")
            p_.Star(At(n[0], n[1]), n[2] * h_, n[2] * h_ * 0.4f, c,
                    n.size() > 3 ? static_cast<int>(n[3]) : 5);
        else if (kind == "P")
            p_.Polygon(Points(n), c);
        else if (kind == "T")
            p_.Polygon({At(0, 0), At(n[0], 0.5f), At(0, 1)}, c);
        else if (kind == "N")
            Nordic(colours);
        else if (kind == "X")
            p_.Line(At(0, 0), At(1, 1), n[0] * h_, c).Line(At(1, 0), At(0, 1), n[0] * h_, c);
        else if (kind == "+")
            p_.Box(0, (0.5f - n[0] / 2) * h_, w_, n[0] * h_, c)
                .Box((w_ - n[0] * h_) / 2, 0, n[0] * h_, h_, c);
        else if (kind == "/")
            p_.Line(At(0, 1), At(1, 0), n[0] * h_, c);
        else if (kind == "\\")
            p_.Line(At(0, 0), At(1, 1), n[0] * h_, c);
    }

    // Reads the numbers left in a step that has no colour words, as UK has.
    static std::vector<float> Numbers(std::istringstream& words) {
        std::vector<float> n;
        // Stops at the end of the step or at the first word that is not a number, so a malformed
        // box comes out short, and UnionInBox then refuses it.
        for (float v; words >> v;)
            n.push_back(v);
        return n;
    }

    // Pairs the flat list of numbers into corners. On a 300 by 200 picture, 0 0 0.5 0.5 0 1
    // becomes (0, 0), (150, 100) and (0, 200).
    std::vector<Vector2> Points(const std::vector<float>& n) const {
        std::vector<Vector2> points;
        // Testing i + 1 keeps the pair inside the list; an odd number left at the end is ignored.
        for (size_t i = 0; i + 1 < n.size(); i += 2)
            points.push_back(At(n[i], n[i + 1]));
        return points;
    }

    // Approximates half a disc by a polygon whose curved side has 25 points. The straight side is
    // the edge between the last point and the first, along the diameter.
    void HalfDisc(Vector2 centre, float r, bool upper, Color c) {
        std::vector<Vector2> arc;
        for (int i = 0; i <= 24; ++i) {
            // Runs from 0 to pi in steps of 7.5 degrees: i = 0 is the right end of the diameter,
            // 12 the middle of the arc and 24 the left end.
            const float a = Mathf::PI * static_cast<float>(i) / 24.0f;
            // Since y grows downwards, the upper half subtracts the sine. With the centre at (111,
            // 100) and a radius of 66, the middle point is (111, 34) for the upper half and (111,
            // 166) for the lower.
            arc.push_back({centre.x + std::cos(a) * r, centre.y + (upper ? -1.0f : 1.0f) * std::sin(a) * r});
        }
        p_.Polygon(arc, c);
    }

    // The cross off the centre towards the hoist, as the Nordic flags have it.
    void Nordic(const std::vector<Color>& c) {
        // On a 300 by 200 picture the bands are 40 thick, with the upright one from x 90 to 130
        // and the level one from y 80 to 120. Both thicknesses come from the height so that the
        // arms match.
        const float x = w_ * 0.3f, band = h_ * 0.2f;
        p_.Box(x, 0, band, h_, c[0]).Box(0, (h_ - band) * 0.5f, w_, band, c[0]);
        // A second colour adds a cross half as thick along the middle of the first: x 100 to 120
        // and y 90 to 110 in the same example, leaving a 10 pixel border. With one colour, as for
        // DK or SE, the cross stays plain.
        if (c.size() > 1)
            p_.Box(x + band * 0.25f, 0, band * 0.5f, h_, c[1])
                .Box(0, (h_ - band * 0.5f) * 0.5f, w_, band * 0.5f, c[1]);
    }

    // The Union flag painted on its own picture and laid into the box, so its diagonals stay inside.
    void UnionInBox(const std::vector<float>& box) {
        // All four of x, y, width and height are needed; with fewer, nothing is painted.
        if (box.size() < 4) return;
        // The box is cut down to whole pixels because the canton is copied pixel by pixel: half of
        // a 301 pixel width becomes 150.
        const int x0 = static_cast<int>(box[0] * w_), y0 = static_cast<int>(box[1] * h_);
        // At least one pixel each way, so that a tiny picture still gives the canton a valid size.
        const int bw = std::max(1, static_cast<int>(box[2] * w_)),
                  bh = std::max(1, static_cast<int>(box[3] * h_));
        Texture2D canton(bw, bh);
        UnionFlag(canton);
        // The copy replaces what is underneath, so in a recipe the badges and stars that lie over
        // the canton must come after it. Pixels beyond the right or bottom edge are skipped; the
        // corner itself is expected to be inside the picture, as nothing tests for negative
        // positions.
        for (int y = 0; y < bh; ++y)
            for (int x = 0; x < bw; ++x)
                if (x0 + x < picture_.width() && y0 + y < picture_.height())
                    picture_.SetPixel(x0 + x, y0 + y, canton.GetPixel(x, y));
    }

    // Fills the whole of the given texture, taking its proportions from that texture and not from
    // the flag being drawn. It is static because it touches no state of the drawing.
    static void UnionFlag(Texture2D& t) {
        Painter p(t);
        const float w = static_cast<float>(t.width()), h = static_cast<float>(t.height());
        const Color white = Color::white(), red = Hex("C8102E");
        // The layers go from the bottom up: blue ground, broad white diagonals, thin red ones
        // along their middle, then the upright cross. The white must come before the red of the
        // same shape, or it would cover it.
        p.Fill(Hex("012169")).Line({0, 0}, {w, h}, h * 0.2f, white).Line({w, 0}, {0, h}, h * 0.2f, white);
        p.Line({0, 0}, {w, h}, h * 0.07f, red).Line({w, 0}, {0, h}, h * 0.07f, red);
        // The upright cross hides the middle of the diagonals. On a 150 by 100 canton its white
        // arms are 24 and 28 pixels thick and the red ones laid over them 15 and 20, which leaves
        // white edges of 4.5 and 4 pixels.
        p.Box(w * 0.42f, 0, w * 0.16f, h, white).Box(0, h * 0.36f, w, h * 0.28f, white);
        p.Box(w * 0.45f, 0, w * 0.1f, h, red).Box(0, h * 0.4f, w, h * 0.2f, red);
    }

    void Named(const std::string& kind);

    // Kept beside the painter because UnionInBox needs the size and writes single pixels.
    Texture2D& picture_;
    Painter p_;
    float w_ = 1, h_ = 1;
};

// Paints a design that is fixed in code because it needs loops, rotated or layered shapes. Step
// passes only the names it lists, and the last branch takes whatever the others do not match, so a
// name added to Step without a branch here would come out as the globe.
void FlagDrawing::Named(const std::string& kind) {
    const float w = w_, h = h_;
    Painter& p = p_;
    const Color white = Color::white(), navy = Hex("012169");
    if (kind == "US") {
        std::vector<Color> stripes;
        // Even stripes are red, so the flag begins and ends in red, with seven red and six white.
        for (int i = 0; i < 13; ++i)
            stripes.push_back(i % 2 ? white : Hex("B22234"));
        // The height of 7/13 makes the canton end exactly on the lower edge of the seventh stripe.
        p.HorizontalStripes(stripes).Box(0, 0, w * 0.4f, h * 7.0f / 13.0f, Hex("3C3B6E"));
        // Five rows of six small discs suggest the stars. The last centre is at 0.36 of the width
        // and 0.48 of the height, still inside the canton, which ends at 0.4 and about 0.54.
        for (int r = 0; r < 5; ++r)
            for (int c = 0; c < 6; ++c)
                p.Circle({w * (0.035f + c * 0.065f), h * (0.06f + r * 0.105f)}, h * 0.018f, white);
    } else if (kind == "CA") {
        // White is listed twice so that the middle field takes two of the four bands, twice the
        // width of a red one.
        p.VerticalStripes({Hex("D52B1E"), white, white, Hex("D52B1E")});
        // The leaf is simplified to a star of eleven points, with an inner radius a little under
        // half the outer one.
        p.Star({w * 0.5f, h * 0.5f}, h * 0.3f, h * 0.14f, Hex("D52B1E"), 11);
    } else if (kind == "TR") {
        // The crescent is a white disc with a smaller disc in the ground colour laid over it,
        // shifted towards the fly. At 300 by 200 the white spans x 61 to 161 and the red 83 to
        // 163, so the horns open to the right. The shift follows the width and the radii the
        // height, so the gap closes once the width is 1.25 times the height or less.
        p.Fill(Hex("E30A17"))
            .Circle({w * 0.37f, h * 0.5f}, h * 0.25f, white)
            .Circle({w * 0.41f, h * 0.5f}, h * 0.2f, Hex("E30A17"));
        // Drawn after the red disc, because the star's left side reaches into the hollow of the
        // crescent.
        p.Star({w * 0.56f, h * 0.5f}, h * 0.1f, h * 0.045f, white, 5, -90.0f);
    } else if (kind == "CN") {
        p.Fill(Hex("EE1C25")).Star({w * 0.17f, h * 0.27f}, h * 0.15f, h * 0.06f, Hex("FFFF00"));
        // The four small stars step down in a zigzag beside the large one: x alternates between
        // 0.32 and 0.36 while y goes 0.1, 0.21, 0.32, 0.43.
        for (int i = 0; i < 4; ++i)
            p.Star({w * (0.32f + (i % 2) * 0.04f), h * (0.1f + i * 0.11f)}, h * 0.05f, h * 0.02f,
                   Hex("FFFF00"));
    } else if (kind == "BR") {
        // The diamond's corners stop short of the edges by 0.08 of the width and 0.1 of the
        // height, so a green border remains around it.
        p.Fill(Hex("009C3B"))
            .Polygon(
                {{w * 0.08f, h * 0.5f}, {w * 0.5f, h * 0.1f}, {w * 0.92f, h * 0.5f}, {w * 0.5f, h * 0.9f}},
                Hex("FFDF00"));
        p.Circle({w * 0.5f, h * 0.5f}, h * 0.22f, Hex("002776"));
    } else if (kind == "KR") {
        Vector2 o{w * 0.5f, h * 0.5f};
        float r = h * 0.25f;
        std::vector<Vector2> upper;
        // Angles from pi to two pi have a negative sine, which with y growing downwards traces the
        // upper half from the left end over the top to the right end.
        for (int i = 0; i <= 24; ++i) {
            float a = Mathf::PI * (1.0f + i / 24.0f);
            upper.push_back({o.x + std::cos(a) * r, o.y + std::sin(a) * r});
        }
        // The disc starts all blue and its upper half is covered in red; the straight boundary
        // between them is bent by the next two discs.
        p.Fill(white).Circle(o, r, Hex("0047A0")).Polygon(upper, Hex("CD2E3A"));
        // Two discs of half the radius turn that line into an S. With the centre at (150, 100) and
        // a radius of 50, the red one sits at x 125 and swells into the blue below, and the blue
        // one at x 175 swells into the red above. They must follow the half disc, or it would
        // cover the upper part of the blue one.
        p.Circle({o.x - r * 0.5f, o.y}, r * 0.5f, Hex("CD2E3A"))
            .Circle({o.x + r * 0.5f, o.y}, r * 0.5f, Hex("0047A0"));
        // Each corner gets three unbroken level bars, a simplification of the trigrams. At a
        // height of 200 they are 32 long, 6 thick and 9 apart, so 3 pixels of white show between
        // them.
        for (Vector2 c : {Vector2{0.2f, 0.22f}, {0.8f, 0.22f}, {0.2f, 0.78f}, {0.8f, 0.78f}})
            for (int bar = -1; bar <= 1; ++bar)
                p.Line({w * c.x - h * 0.08f, h * c.y + bar * h * 0.045f},
                       {w * c.x + h * 0.08f, h * c.y + bar * h * 0.045f}, h * 0.03f, Color::black());
    } else if (kind == "AU" || kind == "NZ") {
        // The two flags share the ground, the canton and the places of the four fly stars, and
        // differ in the stars themselves.
        p.Fill(navy);
        // The ground must be down already, since the canton is written straight over it.
        UnionInBox({0, 0, 0.5f, 0.5f});
        const bool nz = kind == "NZ";
        // The large star under the canton belongs to AU alone.
        if (!nz) p.Star({w * 0.25f, h * 0.75f}, h * 0.11f, h * 0.05f, white, 7);
        for (Vector2 s : {Vector2{0.75f, 0.25f}, {0.65f, 0.5f}, {0.85f, 0.45f}, {0.75f, 0.8f}}) {
            // For NZ a larger white star goes down first, so that the red one leaves a white rim:
            // radii of 15 and 11 pixels at a height of 200.
            if (nz) p.Star({w * s.x, h * s.y}, h * 0.075f, h * 0.032f, white);
            // Drawn for both flags at the same size: red with five points for NZ, white with seven
            // for AU.
            p.Star({w * s.x, h * s.y}, h * 0.055f, h * 0.024f, nz ? Hex("C8102E") : white, nz ? 5 : 7);
        }
    } else if (kind == "IL") {
        p.Fill(white)
            .Box(0, h * 0.1f, w, h * 0.12f, Hex("0038B8"))
            .Box(0, h * 0.78f, w, h * 0.12f, Hex("0038B8"));
        // The outline is a blue star with a smaller white one on top. An inner radius of about
        // 0.58 of the outer one, as 0.115 is to 0.2, gives a six-pointed star the straight sides
        // of two crossed triangles; changing one radius alone would bend them.
        p.Star({w * 0.5f, h * 0.5f}, h * 0.2f, h * 0.115f, Hex("0038B8"), 6)
            .Star({w * 0.5f, h * 0.5f}, h * 0.15f, h * 0.085f, white, 6);
    } else if (kind == "GR") {
        std::vector<Color> stripes;
        // Nine stripes with blue first and last, so five are blue and four white.
        for (int i = 0; i < 9; ++i)
            stripes.push_back(i % 2 ? white : Hex("0D5EAF"));
        // The canton measures five stripes each way. Its width is taken from the height too, which
        // keeps it square at any proportions of the flag.
        p.HorizontalStripes(stripes).Box(0, 0, h * 5.0f / 9.0f, h * 5.0f / 9.0f, Hex("0D5EAF"));
        // The arms of the cross are one stripe thick and start two stripes in, which centres them
        // in five. At a height of 180 the canton is 100 pixels square and the arms run from 40 to
        // 60.
        p.Box(h * 2.0f / 9.0f, 0, h / 9.0f, h * 5.0f / 9.0f, white)
            .Box(0, h * 2.0f / 9.0f, h * 5.0f / 9.0f, h / 9.0f, white);
    } else {  // the world: a globe on blue
        // The globe's radius follows the height, but its line thicknesses are fixed in pixels, so
        // the lines look finer on a larger picture.
        Vector2 o{w * 0.5f, h * 0.5f};
        float r = h * 0.34f;
        // The rim lies just inside the radius, and the first line is the equator across the full
        // diameter.
        p.Fill(Hex("1E5AA8")).Ring(o, r - 2.0f, r, white).Line({o.x - r, o.y}, {o.x + r, o.y}, 1.6f, white);
        // A straight meridian, and an inner ring at 0.45 of the radius that hints at the curved
        // ones.
        p.Line({o.x, o.y - r}, {o.x, o.y + r}, 1.6f, white)
            .Ring(o, r * 0.45f - 1.0f, r * 0.45f + 0.6f, white);
        // The two parallels lie 0.45 of the radius above and below the equator. A circle is about
        // 0.893 of its radius wide to each side at that height, so ending the lines at 0.9 brings
        // them to the rim.
        p.Line({o.x - r * 0.9f, o.y - r * 0.45f}, {o.x + r * 0.9f, o.y - r * 0.45f}, 1.2f, white);
        p.Line({o.x - r * 0.9f, o.y + r * 0.45f}, {o.x + r * 0.9f, o.y + r * 0.45f}, 1.2f, white);
    }
}
}  // namespace

// A code outside the table shows the world's flag, as an empty code does.
void FlagPainter::Paint(const std::string& code, Texture2D& picture) {
    // The lookup is exact, so a code in small letters counts as unknown too.
    auto it = Designs().find(code);
    // "WORLD" is itself a one-step recipe, so the fallback takes the same path through Design as
    // the table's rows. The drawing is a temporary that lives for this statement alone; the result
    // stays in the caller's picture.
    FlagDrawing(picture).Design(it == Designs().end() ? "WORLD" : it->second);
}

}  // namespace stel

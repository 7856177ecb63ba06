/*
 * Paints a flag for a two-letter code onto a texture. Paint looks the code up in Designs, whose
 * text starts with a word that picks the routine: Bands, NordicCross, a disc, or a branch of
 * Special for flags that need their own drawing. A code missing from the table goes to Banded,
 * which derives a design from its letters. Layouts are fractions of the picture's width and
 * height, and later shapes cover earlier ones, so the order of the calls matters.
 */
#include "art/FlagPainter.h"

#include <cmath>
#include <map>
#include <sstream>
#include <vector>

#include "engine/render/Painter.h"

namespace stel {

namespace {
// Reads two hex digits per channel, so "FF8000" gives 1, 0.502 and 0, with full opacity. The text
// must hold six hex digits: std::stoi throws on anything it cannot read as a number.
Color Hex(const std::string& h) {
    auto c = [&](int i) { return std::stoi(h.substr(i * 2, 2), nullptr, 16) / 255.0f; };
    return {c(0), c(1), c(2), 1.0f};
}

// Bands and crosses in a short notation: "H" horizontal bands, "V" vertical bands, "N" a Nordic cross
// (field, cross, optional inner cross), "D" a disc on a field (field, disc). Colours are RRGGBB.
const std::map<std::string, std::string>& Designs() {
    // Stripes are of equal size, so a wider band is written by repeating its colour: "CO" lists
    // its first colour twice to fill half the height. An entry of one word names a branch in
    // Special, and two codes may share one, as "AU" and "NZ" do.
    static const std::map<std::string, std::string> designs{
        {"AT", "H ED2939 FFFFFF ED2939"},
        {"BE", "V 000000 FDDA24 EF3340"},
        {"BG", "H FFFFFF 00966E D62612"},
        {"BO", "H D52B1E F9E300 007934"},
        {"CI", "V F77F00 FFFFFF 009E60"},
        {"CO", "H FCD116 FCD116 003893 CE1126"},
        {"DE", "H 000000 DD0000 FFCE00"},
        {"DK", "N C8102E FFFFFF"},
        {"EE", "H 0072CE 000000 FFFFFF"},
        {"FI", "N FFFFFF 002F6C"},
        {"FR", "V 002654 FFFFFF ED2939"},
        {"GA", "H 009E60 FCD116 3A75C4"},
        {"GN", "V CE1126 FCD116 009460"},
        {"HU", "H CE2939 FFFFFF 477050"},
        {"ID", "H FF0000 FFFFFF"},
        {"IE", "V 169B62 FFFFFF FF883E"},
        {"IS", "N 02529C FFFFFF DC1E35"},
        {"IT", "V 009246 FFFFFF CE2B37"},
        {"JP", "D FFFFFF BC002D"},
        {"BD", "D 006A4E F42A41"},
        {"LT", "H FDB913 006A44 C1272D"},
        {"LU", "H EF3340 FFFFFF 00A3E0"},
        {"LV", "H 9E3039 9E3039 FFFFFF 9E3039 9E3039"},
        {"MC", "H CE1126 FFFFFF"},
        {"ML", "V 14B53A FCD116 CE1126"},
        {"NG", "V 008751 FFFFFF 008751"},
        {"NL", "H AE1C28 FFFFFF 21468B"},
        {"NO", "N BA0C2F FFFFFF 00205B"},
        {"PE", "V D91023 FFFFFF D91023"},
        {"PL", "H FFFFFF DC143C"},
        {"PW", "D 0099FF FFDE00"},
        {"RO", "V 002B7F FCD116 CE1126"},
        {"RU", "H FFFFFF 0039A6 D52B1E"},
        {"SE", "N 006AA7 FECC00"},
        {"SL", "H 1EB53A FFFFFF 0072C6"},
        {"TD", "V 002664 FECB00 C60C30"},
        {"UA", "H 0057B7 FFD700"},
        {"YE", "H CE1126 FFFFFF 000000"},
        {"AM", "H D90012 0033A0 F2A800"},
        {"AX", "N 0064AD FFD300 DA0E15"},
        {"FO", "N FFFFFF 0065BD ED2939"},
        {"GB", "UK"},
        {"US", "US"},
        {"CH", "SWISS"},
        {"CA", "CA"},
        {"TR", "TR"},
        {"CN", "CN"},
        {"EW", "WORLD"},
        {"ES", "H AA151B F1BF00 F1BF00 AA151B"},
        {"AR", "H 74ACDF FFFFFF 74ACDF"},
        {"IN", "H FF9933 FFFFFF 138808"},
        {"MX", "V 006847 FFFFFF CE1126"},
        {"EG", "H CE1126 FFFFFF 000000"},
        {"TH", "H A51931 F4F5F8 2D2A4A 2D2A4A F4F5F8 A51931"},
        {"GH", "H CE1126 FCD116 006B3F"},
        {"PK", "V FFFFFF 01411C 01411C 01411C"},
        {"SA", "H 006C35"},
        {"BR", "BR"},
        {"KR", "KR"},
        {"VN", "VN"},
        {"AU", "AU"},
        {"NZ", "AU"},
        {"IL", "IL"},
        {"GR", "GR"},
    };
    return designs;
}

// Any kind other than 'H' gives vertical bands, so the caller has to check the letter first.
void Bands(Painter& p, char kind, const std::vector<Color>& colours) {
    if (kind == 'H')
        p.HorizontalStripes(colours);
    else
        p.VerticalStripes(colours);
}

// Needs at least two colours; a third adds the inner cross. On a 96 by 64 picture the upright
// starts at x 28.8 and is 12.8 wide, and the inner strip starts at 32 and is 6.4 wide, which
// centres it.
void NordicCross(Painter& p, const std::vector<Color>& c, float w, float h) {
    p.Fill(c[0]);
    float x = w * 0.3f, band = h * 0.2f;
    p.Box(x, 0, band, h, c[1]).Box(0, (h - band) * 0.5f, w, band, c[1]);
    if (c.size() > 2)
        p.Box(x + band * 0.25f, 0, band * 0.5f, h, c[2])
            .Box(0, (h - band * 0.5f) * 0.5f, w, band * 0.5f, c[2]);
}

// Each branch covers the ground first and then adds its shapes. A word that matches no branch ends
// in the globe, which is how "WORLD" gets there.
void Special(Painter& p, const std::string& kind, float w, float h) {
    const Color white = Color::white(), red = Hex("C8102E"), navy = Hex("012169");
    if (kind == "UK") {
        // The diagonals go down first, white and then narrower red, so that the upright cross can
        // cover their middle. On a width of 96 the white upright is 15.36 wide and the red one
        // 9.6, leaving 2.88 of white on either side.
        p.Fill(navy).Line({0, 0}, {w, h}, h * 0.2f, white).Line({w, 0}, {0, h}, h * 0.2f, white);
        p.Line({0, 0}, {w, h}, h * 0.07f, red).Line({w, 0}, {0, h}, h * 0.07f, red);
        p.Box(w * 0.42f, 0, w * 0.16f, h, white).Box(0, h * 0.36f, w, h * 0.28f, white);
        p.Box(w * 0.45f, 0, w * 0.1f, h, red).Box(0, h * 0.4f, w, h * 0.2f, red);
    } else if (kind == "US") {
        std::vector<Color> stripes;
        // Even stripes are red, so the first and the last of the 13 are red. The blue corner is
        // seven stripes high, to end on a stripe's edge.
        for (int i = 0; i < 13; ++i)
            stripes.push_back(i % 2 ? white : Hex("B22234"));
        p.HorizontalStripes(stripes).Box(0, 0, w * 0.4f, h * 7.0f / 13.0f, Hex("3C3B6E"));
        for (int r = 0; r < 5; ++r)
            for (int c = 0; c < 6; ++c)
                p.Circle({w * (0.035f + c * 0.065f), h * (0.06f + r * 0.105f)}, h * 0.018f, white);
    } else if (kind == "SWISS") {
        p.Fill(Hex("DA291C"))
            .Box(w * 0.42f, h * 0.2f, w * 0.16f, h * 0.6f, white)
            .Box(w * 0.26f, h * 0.42f, w * 0.48f, h * 0.16f, white);
    } else if (kind == "CA") {
        // White is listed twice, which makes the middle half of the picture white.
        p.VerticalStripes({Hex("D52B1E"), white, white, Hex("D52B1E")});
        p.Star({w * 0.5f, h * 0.5f}, h * 0.3f, h * 0.14f, Hex("D52B1E"), 11);
    } else if (kind == "TR") {
        // The crescent is a white disc with a smaller red one laid over it, moved to the right. At
        // 96 by 64 the white disc ends at x 51.52 and the red one at 52.16, so the shape is open
        // on that side.
        p.Fill(Hex("E30A17"))
            .Circle({w * 0.37f, h * 0.5f}, h * 0.25f, white)
            .Circle({w * 0.41f, h * 0.5f}, h * 0.2f, Hex("E30A17"));
        p.Star({w * 0.56f, h * 0.5f}, h * 0.1f, h * 0.045f, white, 5, -90.0f);
    } else if (kind == "CN") {
        p.Fill(Hex("EE1C25")).Star({w * 0.17f, h * 0.27f}, h * 0.15f, h * 0.06f, Hex("FFFF00"));
        // The four small stars zigzag between 0.32 and 0.36 of the width as they go down.
        for (int i = 0; i < 4; ++i)
            p.Star({w * (0.32f + (i % 2) * 0.04f), h * (0.1f + i * 0.11f)}, h * 0.05f, h * 0.02f,
                   Hex("FFFF00"));
    } else if (kind == "BR") {
        p.Fill(Hex("009C3B"))
            .Polygon(
                {{w * 0.08f, h * 0.5f}, {w * 0.5f, h * 0.1f}, {w * 0.92f, h * 0.5f}, {w * 0.5f, h * 0.9f}},
                Hex("FFDF00"));
        p.Circle({w * 0.5f, h * 0.5f}, h * 0.22f, Hex("002776"));
    } else if (kind == "KR") {
        Vector2 o{w * 0.5f, h * 0.5f};
        float r = h * 0.25f;
        std::vector<Vector2> upper;
        // The angle runs from pi to two pi, where the sine is negative; with y growing downwards
        // this outlines the upper half of the disc.
        for (int i = 0; i <= 24; ++i) {
            float a = Mathf::PI * (1.0f + i / 24.0f);
            upper.push_back({o.x + std::cos(a) * r, o.y + std::sin(a) * r});
        }
        p.Fill(white).Circle(o, r, Hex("0047A0")).Polygon(upper, Hex("CD2E3A"));
        // Two discs of half the radius turn the straight border between red and blue into an S, so
        // they must come after the half disc.
        p.Circle({o.x - r * 0.5f, o.y}, r * 0.5f, Hex("CD2E3A"))
            .Circle({o.x + r * 0.5f, o.y}, r * 0.5f, Hex("0047A0"));
        for (Vector2 c : {Vector2{0.2f, 0.22f}, {0.8f, 0.22f}, {0.2f, 0.78f}, {0.8f, 0.78f}})
            for (int bar = -1; bar <= 1; ++bar)
                p.Line({w * c.x - h * 0.08f, h * c.y + bar * h * 0.045f},
                       {w * c.x + h * 0.08f, h * c.y + bar * h * 0.045f}, h * 0.03f, Color::black());
    } else if (kind == "VN") {
        p.Fill(Hex("DA251D")).Star({w * 0.5f, h * 0.52f}, h * 0.3f, h * 0.12f, Hex("FFFF00"));
    } else if (kind == "AU") {
        p.Fill(navy).Box(0, 0, w * 0.5f, h * 0.5f, navy);
        p.Line({0, 0}, {w * 0.5f, h * 0.5f}, h * 0.08f, white)
            .Line({w * 0.5f, 0}, {0, h * 0.5f}, h * 0.08f, white);
        p.Box(w * 0.22f, 0, w * 0.06f, h * 0.5f, red).Box(0, h * 0.22f, w * 0.5f, h * 0.06f, red);
        p.Star({w * 0.25f, h * 0.75f}, h * 0.1f, h * 0.045f, white, 7);
        for (Vector2 s : {Vector2{0.75f, 0.25f}, {0.65f, 0.5f}, {0.85f, 0.45f}, {0.75f, 0.8f}})
            p.Star({w * s.x, h * s.y}, h * 0.06f, h * 0.026f, white, 7);
    } else if (kind == "IL") {
        p.Fill(white)
            .Box(0, h * 0.1f, w, h * 0.12f, Hex("0038B8"))
            .Box(0, h * 0.78f, w, h * 0.12f, Hex("0038B8"));
        // The smaller white star leaves only an outline of the blue one.
        p.Star({w * 0.5f, h * 0.5f}, h * 0.2f, h * 0.115f, Hex("0038B8"), 6)
            .Star({w * 0.5f, h * 0.5f}, h * 0.15f, h * 0.085f, white, 6);
    } else if (kind == "GR") {
        std::vector<Color> stripes;
        for (int i = 0; i < 9; ++i)
            stripes.push_back(i % 2 ? white : Hex("0D5EAF"));
        // The corner is a square five stripes high, and its white cross is one stripe thick,
        // starting two stripes in, which puts it in the middle.
        p.HorizontalStripes(stripes).Box(0, 0, h * 5.0f / 9.0f, h * 5.0f / 9.0f, Hex("0D5EAF"));
        p.Box(h * 2.0f / 9.0f, 0, h / 9.0f, h * 5.0f / 9.0f, white)
            .Box(0, h * 2.0f / 9.0f, h * 5.0f / 9.0f, h / 9.0f, white);
    } else {  // the world: a globe on blue
        Vector2 o{w * 0.5f, h * 0.5f};
        float r = h * 0.34f;
        p.Fill(Hex("1E5AA8")).Ring(o, r - 2.0f, r, white).Line({o.x - r, o.y}, {o.x + r, o.y}, 1.6f, white);
        // Line and ring widths here are in pixels and do not grow with the picture.
        p.Line({o.x, o.y - r}, {o.x, o.y + r}, 1.6f, white)
            .Ring(o, r * 0.45f - 1.0f, r * 0.45f + 0.6f, white);
        p.Line({o.x - r * 0.9f, o.y - r * 0.45f}, {o.x + r * 0.9f, o.y - r * 0.45f}, 1.2f, white);
        p.Line({o.x - r * 0.9f, o.y + r * 0.45f}, {o.x + r * 0.9f, o.y + r * 0.45f}, 1.2f, white);
    }
}

// A code with no drawn design: two or three bands in colours picked from the code, with a star when
// the code's letters say so, the same every time.
void Banded(Painter& p, const std::string& code, float w, float h) {
    static const std::vector<Color> palette{Hex("C8102E"), Hex("FFFFFF"), Hex("003893"), Hex("009A44"),
                                            Hex("FCD116"), Hex("000000"), Hex("0072CE"), Hex("EF7D00"),
                                            Hex("6CACE4"), Hex("8D1B3D")};
    // The letters make one number that all later choices come from. "ZA" gives 90 * 31 + 65 =
    // 2855: odd, so three bands, from palette entries 1, 5 and 7. It leaves 2 when divided by 3,
    // so they lie flat, and 0 when divided by 5, so a star is added.
    unsigned hash = 0;
    for (char ch : code)
        hash = hash * 31u + static_cast<unsigned char>(ch);
    std::vector<Color> bands;
    for (int i = 0; i < 2 + static_cast<int>(hash % 2); ++i) {
        Color c = palette[(hash / (i * 7 + 3)) % palette.size()];
        // A colour equal to the band before it moves one entry on; the palette has no repeats, so
        // neighbouring bands always differ.
        if (!bands.empty() && c == bands.back()) c = palette[(hash / (i * 7 + 3) + 1) % palette.size()];
        bands.push_back(c);
    }
    if (hash % 3 == 0)
        p.VerticalStripes(bands);
    else
        p.HorizontalStripes(bands);
    // The same test, hash % 4 == 1, places the star below: 0.15 is the middle of this 0.3 wide
    // bar.
    if (hash % 4 == 1) p.Box(0, 0, w * 0.3f, h, palette[(hash / 5) % palette.size()]);
    if (hash % 5 < 2)
        p.Star({w * (hash % 4 == 1 ? 0.15f : 0.5f), h * 0.5f}, h * 0.16f, h * 0.07f, Color::white());
}
}  // namespace

void FlagPainter::Paint(const std::string& code, Texture2D& picture) {
    Painter p(picture);
    float w = static_cast<float>(picture.width()), h = static_cast<float>(picture.height());
    auto it = Designs().find(code);
    if (it == Designs().end()) {
        Banded(p, code, w, h);
        return;
    }
    std::istringstream words(it->second);
    std::string kind;
    words >> kind;
    std::vector<Color> colours;
    // Reads colours until the text runs out; for a one-word entry the list stays empty and Special
    // does not need it.
    for (std::string hex; words >> hex;)
        colours.push_back(Hex(hex));
    if (kind == "H" || kind == "V")
        Bands(p, kind[0], colours);
    else if (kind == "N")
        NordicCross(p, colours, w, h);
    else if (kind == "D")
        p.Fill(colours[0]).Circle({w * (code == "JP" ? 0.5f : 0.45f), h * 0.5f}, h * 0.3f, colours[1]);
    else
        Special(p, kind, w, h);
}

}  // namespace stel

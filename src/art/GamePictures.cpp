/*
 * Draws the game's pictures in code and offers them to PictureLibrary under text ids. Fixed ids
 * such as "coin" map to functions in PictureRecipes; ids made of a prefix and a value, such as
 * "flag_DE" or "avatar_3", go through families that check the value before drawing. Get and Sprite
 * call Register first, so their callers have nothing to set up. Later shapes cover earlier ones,
 * which makes the order of calls part of each design, and icons are laid out in fractions of their
 * side s.
 */
#include "art/GamePictures.h"

#include <cmath>
#include <functional>
#include <map>
#include <mutex>

#include "art/FlagPainter.h"
#include "art/RifleDesign.h"
#include "engine/render/Painter.h"
#include "engine/render/PictureLibrary.h"

namespace stel {

namespace {
using Picture = PictureLibrary::Picture;
const Color kWhite = Color::white();
const Color kGold = Color::FromRGBA8(255, 196, 42);

// Lays a smaller star in fill over a larger one in edge, which leaves a rim. The drawing holds
// both colours by reference, so Icon has to run it before this function returns.
Picture Star(Color fill, Color edge) {
    return PictureLibrary::Icon([&](Painter& p, float s) {
        p.Star({s / 2, s * 0.53f}, s * 0.48f, s * 0.2f, edge)
            .Star({s / 2, s * 0.53f}, s * 0.4f, s * 0.165f, fill);
    });
}

Picture OneCoin() {
    return PictureLibrary::Icon([](Painter& p, float s) {
        Vector2 o{s / 2, s / 2};
        // The radii 0.47 and 0.41 leave a dark rim of 0.06 s around the face.
        p.Circle(o, s * 0.47f, Color::FromRGBA8(196, 132, 20)).Circle(o, s * 0.41f, kGold);
        p.Ring(o, s * 0.33f, s * 0.355f, Color::FromRGBA8(214, 150, 26));
        p.Star(o, s * 0.22f, s * 0.09f, Color::FromRGBA8(255, 236, 150));
    });
}

Picture Cash() {
    return PictureLibrary::Icon([](Painter& p, float s) {
        Color green = Color::FromRGBA8(46, 150, 70);
        // The dark note is larger than the green one by 0.04 s on every side, which gives the
        // border.
        p.Box(s * 0.04f, s * 0.22f, s * 0.92f, s * 0.56f, Color::FromRGBA8(28, 100, 48), 8.0f);
        p.Box(s * 0.08f, s * 0.26f, s * 0.84f, s * 0.48f, green, 6.0f);
        p.Circle({s / 2, s / 2}, s * 0.16f, Color::FromRGBA8(120, 205, 130))
            .Text("$", {s / 2, s / 2}, s * 0.26f, green, true);
    });
}

Picture Medal(Color metal, Color rim) {
    return PictureLibrary::Icon([&](Painter& p, float s) {
        p.Polygon({{s * 0.3f, 0}, {s * 0.45f, 0}, {s * 0.55f, s * 0.5f}, {s * 0.4f, s * 0.5f}},
                  Color::FromRGBA8(200, 40, 50));
        p.Polygon({{s * 0.55f, 0}, {s * 0.7f, 0}, {s * 0.6f, s * 0.5f}, {s * 0.45f, s * 0.5f}},
                  Color::FromRGBA8(40, 80, 190));
        // The disc reaches up to 0.32 s and the ribbons down to 0.5 s, so drawing it after them
        // hides their ends.
        p.Circle({s / 2, s * 0.64f}, s * 0.32f, rim).Circle({s / 2, s * 0.64f}, s * 0.26f, metal);
        p.Star({s / 2, s * 0.65f}, s * 0.15f, s * 0.065f, rim);
    });
}

Picture CoinPile() {
    return PictureLibrary::Icon([](Painter& p, float s) {
        Color edge = Color::FromRGBA8(196, 132, 20), face = kGold;
        // Stacks the coins from the bottom up, each 0.1 s higher than the last. A face ends 0.04 s
        // above the lower side of its edge, so a dark strip shows under every coin.
        for (int i = 0; i < 4; ++i) {
            float y = s * (0.78f - i * 0.1f);
            p.Box(s * 0.14f, y - s * 0.07f, s * 0.5f, s * 0.12f, edge, s * 0.06f)
                .Box(s * 0.14f, y - s * 0.09f, s * 0.5f, s * 0.1f, face, s * 0.05f);
        }
        // The upright coin starts at 0.42 s, inside the stack that ends at 0.64 s, and has to come
        // last to stand in front of it.
        p.Circle({s * 0.68f, s * 0.6f}, s * 0.26f, edge).Circle({s * 0.68f, s * 0.6f}, s * 0.21f, face);
        p.Star({s * 0.68f, s * 0.6f}, s * 0.12f, s * 0.05f, Color::FromRGBA8(255, 236, 150));
    });
}

// Fine wires to the centre, thick posts outside, mil dots and a red centre dot, on what the picture holds.
void PaintReticle(Painter& p, float s) {
    // Positions scale with s, but line widths and dot radii are in pixels, so the same cross looks
    // finer on the 1024 pixel scope than on the 512 pixel reticle.
    const float c = s / 2;
    Color ink = Color::FromRGBA8(10, 10, 10);
    p.Line({0, c}, {s, c}, 2.0f, ink).Line({c, 0}, {c, s}, 2.0f, ink);
    // Thick posts on the outer parts of the cross, thin wires to the centre.
    p.Line({0, c}, {s * 0.3f, c}, 7.0f, ink)
        .Line({s * 0.7f, c}, {s, c}, 7.0f, ink)
        .Line({c, s * 0.7f}, {c, s}, 7.0f, ink);
    // Four dots on each arm, 0.045 s apart: at 512 pixels they sit about 23, 46, 69 and 92 from
    // the centre, inside the thin part that ends at 0.2 s, or 102.
    for (int i = 1; i <= 4; ++i) {
        float d = i * s * 0.045f;
        for (float sign : {-1.0f, 1.0f}) {
            p.Circle({c + sign * d, c}, 2.6f, ink).Circle({c, c + sign * d}, 2.6f, ink);
        }
    }
    p.Circle({c, c}, 3.0f, Color::FromRGBA8(230, 30, 30));
}

Picture Reticle() {
    Picture t = PictureLibrary::Blank(512, 512);
    Painter p(*t);
    PaintReticle(p, 512.0f);
    return t;
}

Picture Scope() {
    // Starts as solid black, so the pixels the loop skips form the mask around the lens.
    Picture t = PictureLibrary::Blank(1024, 1024, Color::black());
    const float s = 1024.0f, r = s * 0.47f;
    Vector2 o{s / 2, s / 2};
    // The lens: clear in the middle, darkening to the rim; the picture's own alpha is what hides the rest.
    for (int y = 0; y < t->height(); ++y)
        for (int x = 0; x < t->width(); ++x) {
            // Takes the distance from the middle of the pixel and divides it by the lens radius,
            // so 1 is the rim.
            float d = Vector2::Distance({x + 0.5f, y + 0.5f}, o) / r;
            if (d >= 1.0f) continue;
            // Nothing is shaded up to 0.82 of the radius. From there shade rises to 1 at the rim,
            // and squaring it makes the start soft: at 0.91 it is 0.5, and the alpha about 57 of
            // 255; at the rim it nears 230.
            float shade = Mathf::Clamp01((d - 0.82f) / 0.18f);
            t->SetPixel(x, y, {0, 0, 0, static_cast<uint8_t>(std::lround(shade * shade * 230.0f))});
        }
    // The rim and the cross go on after the pixel loop, which would otherwise overwrite them. The
    // ring runs from 1 pixel inside the lens to 6 outside and covers the jagged edge of the cut.
    Painter p(*t);
    p.Ring(o, r - 1.0f, r + 6.0f, Color::FromRGBA8(25, 25, 25));
    PaintReticle(p, s);
    return t;
}

Picture Target() {
    Picture t = PictureLibrary::Blank(512, 512);
    Painter p(*t);
    // Leaves 2 pixels free between the outer ring and the picture's border.
    const float s = 512.0f, R = s * 0.5f - 2.0f;
    Vector2 o{s / 2, s / 2};
    // Outermost first: 1-2 white, 3-4 black, 5-6 blue, 7-8 red, 9-10 gold.
    const Color zone[5] = {Color::FromRGBA8(245, 245, 240), Color::FromRGBA8(25, 25, 25),
                           Color::FromRGBA8(40, 140, 220), Color::FromRGBA8(225, 40, 45),
                           Color::FromRGBA8(255, 215, 40)};
    // Paints full discs from the largest to the smallest, so each ring is what the next disc
    // leaves uncovered. Score 1 gets the whole radius R and score 10 a tenth of it; the reverse
    // order would leave only the score 1 disc.
    for (int score = 1; score <= 10; ++score) {
        float outer = R * (11 - score) / 10.0f;
        // Whole-number division pairs the scores: 7 and 8 both give index 3.
        Color fill = zone[(score - 1) / 2];
        // The rings for 3 and 4 are nearly black, so their lines are light; a dark line would not
        // show there.
        Color line = score <= 4 && score > 2 ? Color::FromRGBA8(200, 200, 200) : Color::FromRGBA8(20, 20, 20);
        // The second disc is 1.5 pixels smaller, and what remains of the first is the ring's line.
        p.Circle(o, outer, line).Circle(o, outer - 1.5f, fill);
    }
    p.Line({o.x - 8, o.y}, {o.x + 8, o.y}, 1.5f, Color::black())
        .Line({o.x, o.y - 8}, {o.x, o.y + 8}, 1.5f, Color::black());
    for (int score = 1; score <= 8; ++score) {
        // The middle of the ring: score 8 lies between 0.2 R and 0.3 R, and its number at 0.25 R.
        // Each number is written on all four sides, and 9 and 10 get none.
        float mid = R * (10.5f - score) / 10.0f;
        Color ink = score == 3 || score == 4 ? kWhite : Color::black();
        std::string n = std::to_string(score);
        for (Vector2 dir : {Vector2{-1, 0}, {1, 0}, {0, -1}, {0, 1}})
            p.Text(n, o + dir * mid, R * 0.075f, ink, true);
    }
    return t;
}

// The flash of a struck ring: the band of ring `score` on a clear picture, its outer edge at the rim.
Picture RingGlow(int score) {
    Picture t = PictureLibrary::Blank(256, 256);
    const float R = 127.0f;
    // On the target, ring n runs from (10 - n) to (11 - n) tenths of the radius; scaled so that
    // its outer edge is R, the inner edge is R times the ratio of the two. Score 5 gives 127 * 5 /
    // 6, about 105.8, and score 10 gives 0, a full disc. R is a float and comes first, so nothing
    // is rounded to whole numbers.
    Painter(*t).Ring({128.0f, 128.0f}, R * (10 - score) / (11 - score), R, kWhite);
    return t;
}

Picture Bottle() {
    Picture t = PictureLibrary::Blank(64, 160);
    Painter p(*t);
    Color glass = Color::FromRGBA8(40, 150, 80, 230);
    // The neck reaches down to y 70 while the body starts at y 60, so the two overlap and the
    // body's rounded corners leave no gap between them.
    p.Box(8, 60, 48, 96, glass, 12)
        .Box(24, 10, 16, 60, glass, 5)
        .Box(22, 4, 20, 10, Color::FromRGBA8(200, 170, 60), 3);
    p.Box(14, 70, 6, 70, Color{1, 1, 1, 0.35f}, 3).Box(12, 95, 40, 30, Color::FromRGBA8(240, 230, 200), 2);
    return t;
}

// Picks each feature by a different remainder of n, so that neighbouring numbers differ in several
// ways. For 7 these are back 1, skin 3, hair 3, shirt 2 and short hair. The choices repeat after
// 24, so n and n + 24 look the same. A negative n would index before the arrays; the "avatar_"
// family lets only digits through.
Picture Avatar(int n) {
    static const Color backs[] = {Color::FromRGBA8(66, 133, 244), Color::FromRGBA8(234, 67, 53),
                                  Color::FromRGBA8(52, 168, 83),  Color::FromRGBA8(251, 188, 5),
                                  Color::FromRGBA8(142, 68, 173), Color::FromRGBA8(26, 188, 156)};
    static const Color skins[] = {Color::FromRGBA8(255, 219, 172), Color::FromRGBA8(224, 172, 105),
                                  Color::FromRGBA8(141, 85, 36), Color::FromRGBA8(198, 134, 66)};
    static const Color hairs[] = {Color::FromRGBA8(40, 30, 25), Color::FromRGBA8(120, 70, 30),
                                  Color::FromRGBA8(230, 190, 90), Color::FromRGBA8(90, 90, 95)};
    static const Color shirts[] = {Color::FromRGBA8(50, 60, 80), Color::FromRGBA8(200, 60, 60),
                                   Color::FromRGBA8(70, 120, 60), Color::FromRGBA8(240, 240, 240)};
    Picture t = PictureLibrary::Blank(128, 128);
    Painter p(*t);
    const float s = 128.0f;
    Vector2 o{s / 2, s / 2};
    Color skin = skins[n % 4], hair = hairs[(n / 2) % 4];
    p.Circle(o, s * 0.48f, backs[n % 6]);
    // The centre lies below the picture, so only the top of the disc shows, as shoulders.
    p.Circle({o.x, s * 1.02f}, s * 0.42f, shirts[(n / 3) % 4]);
    p.Box(o.x - s * 0.07f, s * 0.55f, s * 0.14f, s * 0.12f, skin);
    // The face covers the top of the neck, and the hair below is drawn over the face.
    p.Circle({o.x, s * 0.43f}, s * 0.2f, skin);
    if (n % 3 == 0) {  // a cap with a peak
        p.Box(o.x - s * 0.21f, s * 0.2f, s * 0.42f, s * 0.14f, hair, s * 0.07f)
            .Box(o.x - s * 0.05f, s * 0.3f, s * 0.3f, s * 0.05f, hair, 3);
    } else if (n % 3 == 1) {  // short hair
        p.Box(o.x - s * 0.2f, s * 0.22f, s * 0.4f, s * 0.12f, hair, s * 0.06f);
    } else {  // long hair down the sides
        p.Box(o.x - s * 0.22f, s * 0.22f, s * 0.44f, s * 0.14f, hair, s * 0.07f);
        p.Box(o.x - s * 0.23f, s * 0.3f, s * 0.08f, s * 0.3f, hair, 4)
            .Box(o.x + s * 0.15f, s * 0.3f, s * 0.08f, s * 0.3f, hair, 4);
    }
    Color eye = Color::FromRGBA8(35, 30, 30);
    p.Circle({o.x - s * 0.075f, s * 0.44f}, s * 0.022f, eye)
        .Circle({o.x + s * 0.075f, s * 0.44f}, s * 0.022f, eye);
    p.Line({o.x - s * 0.05f, s * 0.53f}, {o.x + s * 0.05f, s * 0.53f}, s * 0.018f,
           Color::FromRGBA8(150, 60, 60));
    return t;
}

// Mown grass in light greys for a material colour to tint: two bands of stripes with a little grain.
Picture Grass() {
    Picture t = PictureLibrary::Blank(64, 64, kWhite);
    std::uint32_t grain = 12345;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            // A linear congruential generator that wraps at 32 bits. The fixed start value gives
            // the same grain every time.
            grain = grain * 1664525u + 1013904223u;
            // The top four bits give 0 to 15, scaled to a darkening of at most 0.06. The left half
            // thus lies between 0.94 and 1, and the right half between 0.80 and 0.86.
            float v = (x < 32 ? 1.0f : 0.86f) - static_cast<float>(grain >> 28) / 15.0f * 0.06f;
            auto b = static_cast<uint8_t>(v * 255.0f);
            t->SetPixel(x, y, {b, b, b, 255});
        }
    return t;
}

// Packed earth in light greys for a material colour to tint: grain over faint level layers.
Picture Earth() {
    Picture t = PictureLibrary::Blank(64, 64, kWhite);
    std::uint32_t grain = 777;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            grain = grain * 1664525u + 1013904223u;
            float layer = 0.035f * std::sin(y * 0.2f * Mathf::PI);  // five layers to the picture
            // With the layer adding or taking at most 0.035 and the grain taking at most 0.08, the
            // value stays between 0.815 and 0.965.
            float v = 0.93f + layer - static_cast<float>(grain >> 28) / 15.0f * 0.08f;
            auto b = static_cast<uint8_t>(Mathf::Clamp01(v) * 255.0f);
            t->SetPixel(x, y, {b, b, b, 255});
        }
    return t;
}

Picture Distance(const std::string& metres) {
    Picture t = PictureLibrary::Blank(128, 64);
    Painter p(*t);
    // The light plate sits 4 pixels inside the dark one on all sides, which makes the frame.
    p.Box(0, 0, 128, 64, Color::FromRGBA8(30, 30, 30), 6)
        .Box(4, 4, 120, 56, Color::FromRGBA8(250, 250, 245), 4);
    // Prints the digits as they came in the id, so "distance_050" reads "050 m".
    p.Text(metres + " m", {64, 32}, 30.0f, Color::FromRGBA8(20, 20, 20), true);
    return t;
}

Picture Flag(const std::string& code) {
    Picture t = PictureLibrary::Blank(FlagPainter::kWidth, FlagPainter::kHeight);
    FlagPainter::Paint(code, *t);
    return t;
}

// "DE" passes, while "de" and "DEU" do not. The casts matter because std::isupper is undefined for
// negative char values.
bool IsCountryCode(const std::string& code) {
    return code.size() == 2 && std::isupper(static_cast<unsigned char>(code[0])) &&
           std::isupper(static_cast<unsigned char>(code[1]));
}

// Has to hold before std::stoi is called. Empty text and anything but digits, signs included,
// would make it throw or give an unwanted value, and five digits, at most 99999, always fit an
// int.
bool IsWholeNumber(const std::string& s) {
    return !s.empty() && s.size() <= 5 && s.find_first_not_of("0123456789") == std::string::npos;
}

// Holds functions and not finished pictures, so building the table draws nothing. The ids are the
// names passed to Get and Sprite.
const std::map<std::string, std::function<Picture()>>& PictureRecipes() {
    static const std::map<std::string, std::function<Picture()>> recipes{
        {"ring",
         [] {
             return PictureLibrary::Icon([](Painter& p, float s) {
                 p.Ring({s / 2, s / 2}, s * 0.38f, s * 0.48f, kWhite);
             });
         }},
        {"star", [] { return Star(kGold, Color::FromRGBA8(190, 120, 10)); }},
        {"star_empty", [] { return Star(Color::FromRGBA8(70, 70, 80), Color::FromRGBA8(40, 40, 48)); }},
        {"coin", OneCoin},
        {"cash", Cash},
        {"lock",
         [] {
             return PictureLibrary::Icon([](Painter& p, float s) {
                 p.Ring({s / 2, s * 0.4f}, s * 0.15f, s * 0.23f, kWhite)
                     .Box(s * 0.2f, s * 0.42f, s * 0.6f, s * 0.46f, kWhite, 10);
                 p.Circle({s / 2, s * 0.6f}, s * 0.06f, Color{0, 0, 0, 0.6f})
                     .Box(s * 0.47f, s * 0.6f, s * 0.06f, s * 0.15f, Color{0, 0, 0, 0.6f});
             });
         }},
        {"play",
         [] {
             return PictureLibrary::Icon([](Painter& p, float s) {
                 p.Polygon({{s * 0.3f, s * 0.18f}, {s * 0.82f, s * 0.5f}, {s * 0.3f, s * 0.82f}}, kWhite);
             });
         }},
        {"back",
         [] {
             return PictureLibrary::Icon([](Painter& p, float s) {
                 p.Polygon({{s * 0.12f, s * 0.5f}, {s * 0.48f, s * 0.16f}, {s * 0.48f, s * 0.84f}}, kWhite)
                     .Box(s * 0.4f, s * 0.38f, s * 0.48f, s * 0.24f, kWhite, 6);
             });
         }},
        {"next",
         [] {
             return PictureLibrary::Icon([](Painter& p, float s) {
                 p.Polygon({{s * 0.88f, s * 0.5f}, {s * 0.52f, s * 0.16f}, {s * 0.52f, s * 0.84f}}, kWhite)
                     .Box(s * 0.12f, s * 0.38f, s * 0.48f, s * 0.24f, kWhite, 6);
             });
         }},
        {"settings",
         [] {
             return PictureLibrary::Icon([](Painter& p, float s) {
                 Vector2 o{s / 2, s / 2};
                 // Eight points stand out past the disc as teeth, and the dark hub goes on last.
                 p.Star(o, s * 0.46f, s * 0.36f, kWhite, 8)
                     .Circle(o, s * 0.36f, kWhite)
                     .Circle(o, s * 0.15f, Color{0, 0, 0, 0.75f});
             });
         }},
        {"sound_on",
         [] {
             return PictureLibrary::Icon([](Painter& p, float s) {
                 p.Ring({s * 0.5f, s / 2}, s * 0.16f, s * 0.22f, kWhite)
                     .Ring({s * 0.5f, s / 2}, s * 0.3f, s * 0.36f, kWhite);
                 // Clears the left half so that the rings become sound waves on the right. The
                 // speaker has to be drawn after this, or it would be erased too.
                 p.Erase(0, 0, static_cast<int>(s * 0.5f), static_cast<int>(s))
                     .Box(s * 0.12f, s * 0.38f, s * 0.16f, s * 0.24f, kWhite);
                 p.Polygon({{s * 0.26f, s * 0.38f},
                            {s * 0.5f, s * 0.16f},
                            {s * 0.5f, s * 0.84f},
                            {s * 0.26f, s * 0.62f}},
                           kWhite);
             });
         }},
        {"sound_off",
         [] {
             return PictureLibrary::Icon([](Painter& p, float s) {
                 p.Box(s * 0.12f, s * 0.38f, s * 0.16f, s * 0.24f, kWhite)
                     .Polygon({{s * 0.26f, s * 0.38f},
                               {s * 0.5f, s * 0.16f},
                               {s * 0.5f, s * 0.84f},
                               {s * 0.26f, s * 0.62f}},
                              kWhite);
                 p.Line({s * 0.6f, s * 0.36f}, {s * 0.86f, s * 0.64f}, s * 0.08f, kWhite)
                     .Line({s * 0.86f, s * 0.36f}, {s * 0.6f, s * 0.64f}, s * 0.08f, kWhite);
             });
         }},
        {"home",
         [] {
             return PictureLibrary::Icon([](Painter& p, float s) {
                 p.Polygon({{s * 0.5f, s * 0.12f}, {s * 0.9f, s * 0.5f}, {s * 0.1f, s * 0.5f}}, kWhite)
                     .Box(s * 0.22f, s * 0.46f, s * 0.56f, s * 0.4f, kWhite);
                 p.Box(s * 0.43f, s * 0.62f, s * 0.14f, s * 0.24f, Color{0, 0, 0, 0.6f});
             });
         }},
        {"retry",
         [] {
             return PictureLibrary::Icon([](Painter& p, float s) {
                 // Takes the upper right part out of the ring, and the arrow head below is then
                 // set at the gap's upper end.
                 p.Ring({s / 2, s / 2}, s * 0.26f, s * 0.36f, kWhite)
                     .Erase(static_cast<int>(s * 0.5f), 0, static_cast<int>(s * 0.3f),
                            static_cast<int>(s * 0.45f));
                 p.Polygon({{s * 0.46f, s * 0.04f}, {s * 0.7f, s * 0.19f}, {s * 0.46f, s * 0.34f}}, kWhite);
             });
         }},
        {"trophy",
         [] {
             return PictureLibrary::Icon([](Painter& p, float s) {
                 // The handles are full rings; the cup drawn after them covers their inner sides.
                 p.Ring({s * 0.26f, s * 0.34f}, s * 0.08f, s * 0.13f, kWhite)
                     .Ring({s * 0.74f, s * 0.34f}, s * 0.08f, s * 0.13f, kWhite);
                 p.Box(s * 0.26f, s * 0.14f, s * 0.48f, s * 0.34f, kWhite, 20)
                     .Box(s * 0.44f, s * 0.46f, s * 0.12f, s * 0.22f, kWhite);
                 p.Box(s * 0.28f, s * 0.68f, s * 0.44f, s * 0.16f, kWhite, 4);
             });
         }},
        {"crosshair",
         [] {
             return PictureLibrary::Icon([](Painter& p, float s) {
                 p.Ring({s / 2, s / 2}, s * 0.3f, s * 0.35f, kWhite)
                     .Circle({s / 2, s / 2}, s * 0.04f, kWhite);
                 p.Line({s / 2, s * 0.04f}, {s / 2, s * 0.36f}, s * 0.05f, kWhite)
                     .Line({s / 2, s * 0.64f}, {s / 2, s * 0.96f}, s * 0.05f, kWhite);
                 p.Line({s * 0.04f, s / 2}, {s * 0.36f, s / 2}, s * 0.05f, kWhite)
                     .Line({s * 0.64f, s / 2}, {s * 0.96f, s / 2}, s * 0.05f, kWhite);
             });
         }},
        {"burst",
         [] {
             return PictureLibrary::Icon([](Painter& p, float s) {
                 p.Star({s / 2, s / 2}, s * 0.5f, s * 0.2f, Color{1, 1, 1, 0.85f}, 12)
                     .Circle({s / 2, s / 2}, s * 0.2f, kWhite);
             });
         }},
        {"bubble",
         [] {
             auto t = PictureLibrary::Blank(128, 96);
             // The body ends at y 80, and the tail starts at y 76, inside it, so the two join
             // without a seam.
             Painter(*t).Box(0, 0, 128, 80, kWhite, 16).Polygon({{24, 76}, {48, 76}, {20, 96}}, kWhite);
             return t;
         }},
        {"medal_gold", [] { return Medal(kGold, Color::FromRGBA8(190, 120, 10)); }},
        {"medal_silver",
         [] { return Medal(Color::FromRGBA8(215, 220, 228), Color::FromRGBA8(140, 148, 160)); }},
        {"medal_bronze", [] { return Medal(Color::FromRGBA8(214, 140, 80), Color::FromRGBA8(140, 80, 40)); }},
        {"coins", CoinPile},
        {"wind_arrow",
         [] {
             return PictureLibrary::Icon([](Painter& p, float s) {
                 p.Box(s * 0.08f, s * 0.42f, s * 0.56f, s * 0.16f, kWhite, 4)
                     .Polygon({{s * 0.92f, s * 0.5f}, {s * 0.56f, s * 0.22f}, {s * 0.56f, s * 0.78f}},
                              kWhite);
             });
         }},
        {"reticle", Reticle},
        {"scope", Scope},
        {"target", Target},
        {"bottle", Bottle},
        {"grass", Grass},
        {"earth", Earth},
    };
    return recipes;
}

}  // namespace

void GamePictures::Register() {
    static std::once_flag registered;
    // Runs the block once for the whole process; threads that arrive meanwhile wait until it has
    // finished, so none can look up an id before the tables are filled.
    std::call_once(registered, [] {
        for (const auto& [id, recipe] : PictureRecipes())
            PictureLibrary::Register(id, recipe);
        // Any two capitals give a picture, since FlagPainter makes up a banded flag for codes it
        // has no design for; "flag_zz" gives null.
        PictureLibrary::RegisterFamily(
            "flag_", [](const std::string& code) { return IsCountryCode(code) ? Flag(code) : nullptr; });
        PictureLibrary::RegisterFamily("distance_", [](const std::string& metres) {
            return IsWholeNumber(metres) ? Distance(metres) : nullptr;
        });
        PictureLibrary::RegisterFamily("rifle_", [](const std::string& id) {
            return IsWholeNumber(id) ? RifleDesign::SideView(std::stoi(id)) : nullptr;
        });
        // The digits are checked first, because std::stoi throws on text that is no number. The
        // range is needed too: a score of 11 would make RingGlow divide by zero.
        PictureLibrary::RegisterFamily("ring_glow_", [](const std::string& score) {
            return IsWholeNumber(score) && std::stoi(score) >= 1 && std::stoi(score) <= 10
                       ? RingGlow(std::stoi(score))
                       : nullptr;
        });
        // The digit check rules out negative numbers, and the count sets the upper limit, so
        // kAvatarCount itself gives null.
        PictureLibrary::RegisterFamily("avatar_", [](const std::string& n) {
            return IsWholeNumber(n) && std::stoi(n) < kAvatarCount ? Avatar(std::stoi(n)) : nullptr;
        });
    });
}

// Registering on every call costs little after the first, and it spares callers an order of
// start-up to keep.
std::shared_ptr<const Texture2D> GamePictures::Get(const std::string& id) {
    Register();
    return PictureLibrary::Get(id);
}

SpritePtr GamePictures::Sprite(const std::string& id) {
    Register();
    return PictureLibrary::Sprite(id);
}

}  // namespace stel

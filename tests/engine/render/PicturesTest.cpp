/*
 * Paints small textures and reads single pixels back to check blending, erasing and text, then
 * checks how pictures are looked up by id. A recipe or family is registered first; Get paints the
 * picture and keeps it, and Sprite hands out a sprite holding the id and the size. Counting
 * recipes raise a local counter, which tells a kept picture from one painted again. The library is
 * static state shared between tests, so ids registered here start with "test_" and the drawing
 * switch is put back at the end.
 */
#include <gtest/gtest.h>

#include "engine/render/Painter.h"
#include "engine/render/PictureLibrary.h"

namespace stel {
namespace {

TEST(Painter, ShapesBlendWithSoftEdgesOverWhatIsThere) {
    Texture2D t(64, 64);
    Painter p(t);
    p.Fill(Color::white()).Circle({32, 32}, 10, Color::red());
    EXPECT_EQ(t.GetPixel(32, 32), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(t.GetPixel(5, 5), (Color32{255, 255, 255, 255}));
    // The middle of this pixel lies 6.5 and 7.5 from the circle's centre, about 9.92 away and just
    // inside the radius of 10. White has full green and red has none, so a green between the two
    // means partial cover.
    Color32 edge = t.GetPixel(38, 39);  // the pixel the rim passes through
    EXPECT_GT(edge.g, 0);
    EXPECT_LT(edge.g, 255);
    // Half blue over solid red leaves 255 x 0.5 = 127.5 in both channels, hence 128 with a little
    // room for rounding.
    p.Box(0, 0, 64, 64, {0, 0, 1, 0.5f});
    Color32 mixed = t.GetPixel(32, 32);
    EXPECT_NEAR(mixed.r, 128, 2);
    EXPECT_NEAR(mixed.b, 128, 2);
    p.Erase(0, 0, 10, 10);
    EXPECT_EQ(t.GetPixel(3, 3).a, 0);
}

// An opaque colour takes a pixel over whatever was there, clear or see-through, and a channel half way
// between two steps rounds up.
TEST(Painter, AnOpaqueColourReplacesThePixelAndHalvesRoundUp) {
    Texture2D t(8, 8);
    Painter p(t);
    p.Fill({1, 0, 0, 0.3f}).Box(0, 0, 8, 4, {0.5f, 2.0f, -1.0f, 1.0f});
    EXPECT_EQ(t.GetPixel(3, 1), (Color32{128, 255, 0, 255}));  // 127.5 up, the others clamped
    EXPECT_EQ(t.GetPixel(3, 6), (Color32{255, 0, 0, 77}));     // 76.5 up, and untouched below the box
    p.Box(0, 4, 8, 4, {0, 0, 1, 0.5f});
    const Color32 blended = t.GetPixel(3, 6);  // half blue over 0.3 red: a blend, not a replacement
    EXPECT_EQ(blended.a, 166);                  // 0.5 + 0.3 * 0.5 = 0.65 of 255, to the nearest
    EXPECT_GT(blended.r, 0);
    EXPECT_GT(blended.b, 0);
}

TEST(Painter, TextLeavesInkOnlyAroundItsCentre) {
    Texture2D t(128, 64);
    Painter(t).Fill(Color::white()).Text("88", {64, 32}, 40, Color::black(), true);
    // Two digits centred on x = 64 put one in each half; text starting at the centre would leave
    // the left count at zero. Columns 20 to 30 and 98 to 108 are in no count, which leaves room
    // for the font's exact width.
    int inkLeft = 0, inkRight = 0, inkFar = 0;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 128; ++x) {
            bool ink = t.GetPixel(x, y).r < 100;
            if (ink && x < 64 && x > 30) ++inkLeft;
            if (ink && x >= 64 && x < 98) ++inkRight;
            if (ink && (x < 20 || x > 108)) ++inkFar;
        }
    EXPECT_GT(inkLeft, 50);
    EXPECT_GT(inkRight, 50);
    EXPECT_EQ(inkFar, 0);
}

TEST(PictureLibrary, PaintsRegisteredRecipesOnceAndFamiliesFromTheRestOfTheId) {
    int painted = 0;
    PictureLibrary::Register(
        "test_tile",
        [&] {
            ++painted;
            return PictureLibrary::Blank(8, 4, Color::red());
        },
        3);
    // The family gets what follows its prefix: "24" becomes a picture 24 wide, while "x" gives
    // null, which Get passes on as a miss.
    PictureLibrary::RegisterFamily("test_size_", [](const std::string& rest) -> PictureLibrary::Picture {
        if (rest.find_first_not_of("0123456789") != std::string::npos) return nullptr;
        return PictureLibrary::Blank(std::stoi(rest), 2);
    });
    auto tile = PictureLibrary::Get("test_tile");
    ASSERT_TRUE(tile);
    EXPECT_EQ(tile->width(), 8);
    EXPECT_EQ(tile->GetPixel(1, 1), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(PictureLibrary::Get("test_tile"), tile);
    EXPECT_EQ(painted, 1) << "painted once for the run";
    EXPECT_EQ(PictureLibrary::Border("test_tile"), 3);
    ASSERT_TRUE(PictureLibrary::Get("test_size_24"));
    EXPECT_EQ(PictureLibrary::Get("test_size_24")->width(), 24);
    // A registered id matches as a whole, so "test_tile_2" does not find "test_tile".
    for (const char* id : {"test_size_", "test_size_x", "test_tile_2", "nope", ""})
        EXPECT_FALSE(PictureLibrary::Get(id)) << id;
    SpritePtr s = PictureLibrary::Sprite("test_tile");
    ASSERT_TRUE(s);
    EXPECT_TRUE(s->isProcedural());
    EXPECT_EQ(s->proceduralId, "test_tile");
    EXPECT_EQ(s->width, 8);
    EXPECT_FALSE(PictureLibrary::Sprite("nope"));
}

// With nothing drawing, a sprite's picture is painted to be measured and let go; one that is asked for
// itself is painted again then, and kept.
TEST(PictureLibrary, ARunThatDrawsNothingKeepsOnlyTheSizesItsSpritesNeed) {
    int painted = 0;
    PictureLibrary::Register("test_unseen", [&] {
        ++painted;
        return PictureLibrary::Blank(6, 9, Color::red());
    });
    PictureLibrary::SetDrawing(false);
    // The second round must take the size measured in the first, so the counter stays at 1.
    for (int i = 0; i < 2; ++i) {
        const SpritePtr sprite = PictureLibrary::Sprite("test_unseen");
        ASSERT_TRUE(sprite);
        EXPECT_EQ(sprite->proceduralId, "test_unseen");
        EXPECT_EQ(sprite->width, 6);
        EXPECT_EQ(sprite->height, 9);
    }
    EXPECT_EQ(painted, 1) << "measured once";
    EXPECT_FALSE(PictureLibrary::Sprite("test_nowhere"));
    const auto picture = PictureLibrary::Get("test_unseen");
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->GetPixel(5, 8), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(painted, 2);
    EXPECT_EQ(PictureLibrary::Sprite("test_unseen")->width, 6);
    EXPECT_EQ(PictureLibrary::Get("test_unseen"), picture);
    EXPECT_EQ(painted, 2) << "kept once asked for";
    // The switch holds for the whole library, so later tests need it on again.
    PictureLibrary::SetDrawing(true);
}

TEST(PictureLibrary, TheWidgetsOwnPicturesNeedNoGame) {
    for (const char* id : {"white", "circle", "check", "button", "panel", "bar"})
        EXPECT_TRUE(PictureLibrary::Get(id)) << id;
    EXPECT_EQ(PictureLibrary::Border("panel"), 14);
    EXPECT_EQ(PictureLibrary::Border("circle"), 0);
    EXPECT_FALSE(PictureLibrary::Get("target")) << "the game's pictures are the game's to register";
}

}  // namespace
}  // namespace stel

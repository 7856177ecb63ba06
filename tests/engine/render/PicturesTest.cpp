#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/FlagPainter.h"
#include "engine/render/Painter.h"
#include "engine/render/PictureLibrary.h"

namespace stel {
namespace {

Color32 At(const Texture2D& t, float fx, float fy) {
    return t.GetPixel(static_cast<int>(fx * (t.width() - 1)), static_cast<int>(fy * (t.height() - 1)));
}

TEST(Painter, ShapesBlendWithSoftEdgesOverWhatIsThere) {
    Texture2D t(64, 64);
    Painter p(t);
    p.Fill(Color::white()).Circle({32, 32}, 10, Color::red());
    EXPECT_EQ(t.GetPixel(32, 32), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(t.GetPixel(5, 5), (Color32{255, 255, 255, 255}));
    Color32 edge = t.GetPixel(38, 39);  // the pixel the rim passes through
    EXPECT_GT(edge.g, 0);
    EXPECT_LT(edge.g, 255);
    p.Box(0, 0, 64, 64, {0, 0, 1, 0.5f});
    Color32 mixed = t.GetPixel(32, 32);
    EXPECT_NEAR(mixed.r, 128, 2);
    EXPECT_NEAR(mixed.b, 128, 2);
    p.Erase(0, 0, 10, 10);
    EXPECT_EQ(t.GetPixel(3, 3).a, 0);
}

TEST(Painter, TextLeavesInkOnlyAroundItsCentre) {
    Texture2D t(128, 64);
    Painter(t).Fill(Color::white()).Text("88", {64, 32}, 40, Color::black(), true);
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

// Ring k of the target scores k; its middle radius is (10.5 - k) / 10 of the face.
struct RingCase {
    int score;
    Color32 colour;
};

class TargetRings : public ::testing::TestWithParam<RingCase> {};

TEST_P(TargetRings, EachRingHasItsClassicColour) {
    auto target = PictureLibrary::Get("target");
    ASSERT_TRUE(target);
    float r = (10.5f - GetParam().score) / 10.0f * 0.5f;
    // Sample at 45 degrees, away from the printed numbers on the axes.
    Color32 c = At(*target, 0.5f + r * 0.7071f, 0.5f + r * 0.7071f);
    EXPECT_NEAR(c.r, GetParam().colour.r, 40);
    EXPECT_NEAR(c.g, GetParam().colour.g, 40);
    EXPECT_NEAR(c.b, GetParam().colour.b, 40);
}

INSTANTIATE_TEST_SUITE_P(Classic, TargetRings,
                         ::testing::Values(RingCase{1, {245, 245, 240}}, RingCase{4, {25, 25, 25}},
                                           RingCase{5, {40, 140, 220}}, RingCase{8, {225, 40, 45}},
                                           RingCase{10, {255, 215, 40}}));

TEST(PictureLibrary, KnowsItsIdsAndNothingElse) {
    for (const std::string& id : PictureLibrary::FixedIds()) {
        auto p = PictureLibrary::Get(id);
        ASSERT_TRUE(p) << id;
        EXPECT_GT(p->width(), 0);
    }
    for (const char* id : {"avatar_0", "avatar_11", "flag_EW", "flag_DE", "flag_QQ", "distance_300"})
        EXPECT_TRUE(PictureLibrary::Get(id)) << id;
    for (const char* id :
         {"", "nope", "avatar_12", "avatar_-1", "flag_de", "flag_DEU", "distance_x", "distance_"})
        EXPECT_FALSE(PictureLibrary::Get(id)) << id;
    EXPECT_EQ(PictureLibrary::Get("star"), PictureLibrary::Get("star"));  // painted once
    SpritePtr s = PictureLibrary::Sprite("coin");
    ASSERT_TRUE(s);
    EXPECT_TRUE(s->isProcedural());
    EXPECT_EQ(s->proceduralId, "coin");
    EXPECT_FALSE(PictureLibrary::Sprite("nope"));
}

TEST(PictureLibrary, ScopeIsClearInsideItsReticleAndBlackOutside) {
    auto scope = PictureLibrary::Get("scope");
    EXPECT_EQ(At(*scope, 0.6f, 0.4f).a, 0);
    EXPECT_EQ(At(*scope, 0.5f, 0.5f), (Color32{230, 30, 30, 255}));  // the centre dot
    EXPECT_GT(At(*scope, 0.5f, 0.3f).a, 200);                        // a wire
    EXPECT_EQ(At(*scope, 0.02f, 0.02f), (Color32{0, 0, 0, 255}));
}

TEST(FlagPainter, DrawsKnownDesignsAndADistinctBandedFlagForOtherCodes) {
    auto de = PictureLibrary::Get("flag_DE");
    EXPECT_EQ(de->width(), FlagPainter::kWidth);
    EXPECT_LT(At(*de, 0.5f, 0.1f).r, 30);   // black on top
    EXPECT_GT(At(*de, 0.5f, 0.5f).r, 200);  // red in the middle
    EXPECT_GT(At(*de, 0.5f, 0.9f).g, 180);  // gold below
    auto jp = PictureLibrary::Get("flag_JP");
    EXPECT_GT(At(*jp, 0.05f, 0.5f).b, 240);
    EXPECT_LT(At(*jp, 0.5f, 0.5f).b, 80);
    // Two codes without a drawn design still differ from each other.
    EXPECT_NE(PictureLibrary::Get("flag_QA")->GetPixels32(), PictureLibrary::Get("flag_ZW")->GetPixels32());
}

}  // namespace
}  // namespace stel

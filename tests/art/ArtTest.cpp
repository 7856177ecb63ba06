// The game's pictures and sounds made in code.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "art/AudioClips.h"
#include "art/FlagPainter.h"
#include "art/GamePictures.h"
#include "engine/render/PictureLibrary.h"

namespace stel {
namespace {

Color32 At(const Texture2D& t, float fx, float fy) {
    return t.GetPixel(static_cast<int>(fx * (t.width() - 1)), static_cast<int>(fy * (t.height() - 1)));
}

// Ring k of the target scores k; its middle radius is (10.5 - k) / 10 of the face.
struct RingCase {
    int score;
    Color32 colour;
};

class TargetRings : public ::testing::TestWithParam<RingCase> {};

TEST_P(TargetRings, EachRingHasItsClassicColour) {
    auto target = GamePictures::Get("target");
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

// The flash of a struck ring covers that ring's band of the face and nothing inside or outside it.
TEST_P(TargetRings, ItsFlashLightsItsBandAlone) {
    const int score = GetParam().score;
    auto glow = GamePictures::Get("ring_glow_" + std::to_string(score));
    ASSERT_TRUE(glow);
    // On the glow, whose rim is the ring's outer edge, the band runs from (10 - k) / (11 - k) to 1.
    const float inner = (10.0f - score) / (11.0f - score), middle = (inner + 1.0f) / 2.0f;
    auto alphaAt = [&](float radius) {  // at 45 degrees, a radius of 1 on the rim
        return At(*glow, 0.5f + radius * 0.3536f, 0.5f + radius * 0.3536f).a;
    };
    EXPECT_GT(alphaAt(middle), 200);
    EXPECT_EQ(alphaAt(1.2f), 0) << "outside the ring";
    if (score < 10) {
        EXPECT_EQ(alphaAt(inner * 0.9f), 0) << "the better rings inside stay unlit";
    }
}

TEST(GamePictures, KnowsItsIdsAndNothingElse) {
    GamePictures::Register();
    for (const std::string& id : PictureLibrary::FixedIds()) {
        auto p = GamePictures::Get(id);
        ASSERT_TRUE(p) << id;
        EXPECT_GT(p->width(), 0);
    }
    for (const char* id : {"avatar_0", "avatar_11", "flag_EW", "flag_DE", "flag_QQ", "distance_300",
                           "rifle_1", "rifle_10", "ring_glow_1", "ring_glow_10"})
        EXPECT_TRUE(GamePictures::Get(id)) << id;
    for (const char* id : {"", "nope", "avatar_12", "avatar_-1", "flag_de", "flag_DEU", "distance_x",
                           "distance_", "rifle_x", "ring_glow_0", "ring_glow_11"})
        EXPECT_FALSE(GamePictures::Get(id)) << id;
    EXPECT_EQ(GamePictures::Get("star"), GamePictures::Get("star"));  // painted once
    SpritePtr s = GamePictures::Sprite("coin");
    ASSERT_TRUE(s);
    EXPECT_TRUE(s->isProcedural());
    EXPECT_EQ(s->proceduralId, "coin");
    EXPECT_FALSE(GamePictures::Sprite("nope"));
}

TEST(GamePictures, ScopeIsClearInsideItsReticleAndBlackOutside) {
    auto scope = GamePictures::Get("scope");
    EXPECT_EQ(At(*scope, 0.6f, 0.4f).a, 0);
    EXPECT_EQ(At(*scope, 0.5f, 0.5f), (Color32{230, 30, 30, 255}));  // the centre dot
    EXPECT_GT(At(*scope, 0.5f, 0.3f).a, 200);                        // a wire
    EXPECT_EQ(At(*scope, 0.02f, 0.02f), (Color32{0, 0, 0, 255}));
}

TEST(FlagPainter, DrawsKnownDesignsAndADistinctBandedFlagForOtherCodes) {
    auto de = GamePictures::Get("flag_DE");
    EXPECT_EQ(de->width(), FlagPainter::kWidth);
    EXPECT_LT(At(*de, 0.5f, 0.1f).r, 30);   // black on top
    EXPECT_GT(At(*de, 0.5f, 0.5f).r, 200);  // red in the middle
    EXPECT_GT(At(*de, 0.5f, 0.9f).g, 180);  // gold below
    auto jp = GamePictures::Get("flag_JP");
    EXPECT_GT(At(*jp, 0.05f, 0.5f).b, 240);
    EXPECT_LT(At(*jp, 0.5f, 0.5f).b, 80);
    // Two codes without a drawn design still differ from each other.
    EXPECT_NE(GamePictures::Get("flag_QA")->GetPixels32(), GamePictures::Get("flag_ZW")->GetPixels32());
}

TEST(AudioClips, EveryNamedSoundIsMadeAndNoneClips) {
    for (const char* name : {"shot", "miss", "coins", "win", "lose", "go", "pop", "type", "hit", "glass",
                             "plate", "creature", "click"}) {
        auto clip = AudioClips::Get(name);
        ASSERT_TRUE(clip) << name;
        EXPECT_EQ(clip->name, name);
        EXPECT_GT(clip->length(), 0.02f) << name;
        for (float s : clip->samples)
            ASSERT_LE(std::fabs(s), 1.0f) << name;
    }
    EXPECT_FALSE(AudioClips::Get("nope"));
    EXPECT_EQ(AudioClips::Get("shot"), AudioClips::Get("shot"));
}

// Crossings of zero per second: how bright a sound is.
float Brightness(const AudioClip& clip) {
    int crossings = 0;
    for (size_t i = 1; i < clip.samples.size(); ++i)
        crossings += (clip.samples[i - 1] < 0) != (clip.samples[i] < 0);
    return crossings / clip.length();
}

float Peak(const AudioClip& clip, float from, float to) {
    float peak = 0;
    for (size_t i = static_cast<size_t>(from * clip.frequency);
         i < std::min(clip.samples.size(), static_cast<size_t>(to * clip.frequency)); ++i)
        peak = std::max(peak, std::fabs(clip.samples[i]));
    return peak;
}

TEST(AudioClips, StrikesSoundLikeWhatIsStruckAndTheShotCracksThenRollsAway) {
    const float hit = Brightness(*AudioClips::Get("hit")),
                creature = Brightness(*AudioClips::Get("creature"));
    const float glass = Brightness(*AudioClips::Get("glass")), plate = Brightness(*AudioClips::Get("plate"));
    EXPECT_GT(glass, plate);
    EXPECT_GT(plate, 2 * hit);
    EXPECT_GT(plate, 2 * creature);
    const AudioClip& shot = *AudioClips::Get("shot");
    EXPECT_GT(Peak(shot, 0.0f, 0.05f), 0.8f);  // the crack
    const float tail = Peak(shot, 0.3f, 0.5f);
    EXPECT_GT(tail, 0.01f);  // the roll off the range
    EXPECT_LT(tail, 0.5f);
}

TEST(AudioClips, AStarChimesBrightAndRingsOnAndAWinHoldsItsFanfareChord) {
    const AudioClip& chime = *AudioClips::Get("chime");
    EXPECT_GT(Brightness(chime), 3 * Brightness(*AudioClips::Get("hit")));
    EXPECT_GT(Peak(chime, 0.4f, 0.6f), 0.02f);  // a bell, not a click
    const AudioClip& fanfare = *AudioClips::Get("fanfare");
    EXPECT_GT(fanfare.length(), 1.2f);
    EXPECT_GT(Peak(fanfare, 0.9f, 1.1f), 0.1f);  // the chord still sounds
}

TEST(AudioClips, CountingClipsRiseInPitchWithThePoints) {
    auto clips = AudioClips::CountingClips();
    ASSERT_EQ(clips.size(), 10u);
    auto crossings = [](const AudioClip& c) {
        int n = 0;
        for (std::size_t i = 1; i < c.samples.size(); ++i)
            n += (c.samples[i - 1] < 0) != (c.samples[i] < 0);
        return n;
    };
    for (std::size_t k = 1; k < clips.size(); ++k) {
        ASSERT_TRUE(clips[k]);
        EXPECT_GT(crossings(*clips[k]), crossings(*clips[k - 1])) << "count_" << k + 1;
    }
}

}  // namespace
}  // namespace stel

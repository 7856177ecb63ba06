#include "engine/render/GlyphAtlas.h"

#include <gtest/gtest.h>

#include "engine/render/Font.h"

namespace stel {
namespace {

// The alpha of every pixel of a glyph's place in the atlas.
std::vector<uint8_t> Coverage(const GlyphAtlas& atlas, const AtlasGlyph& g) {
    std::vector<uint8_t> alpha;
    for (int y = 0; y < g.height; ++y)
        for (int x = 0; x < g.width; ++x)
            alpha.push_back(atlas.texture()->GetPixel(g.x + x, g.y + y).a);
    return alpha;
}

// An atlas starts small and doubles as glyphs arrive; a glyph packed before keeps its place and
// its pixels, so text laid out earlier still draws right.
TEST(GlyphAtlas, GrowsAsGlyphsArriveAndKeepsThePlacedOnes) {
    const Font* font = Font::Regular();
    ASSERT_NE(font, nullptr);
    GlyphAtlas atlas(*font, 40);
    EXPECT_EQ(atlas.size(), GlyphAtlas::kFirstSize);
    const AtlasGlyph first = atlas.Glyph('W');
    ASSERT_GT(first.width, 0);
    const std::vector<uint8_t> before = Coverage(atlas, first);
    const int version = atlas.version();

    for (char32_t c = 'A'; c <= 'Z'; ++c)
        atlas.Glyph(c);
    for (char32_t c = 'a'; c <= 'z'; ++c)
        atlas.Glyph(c);
    EXPECT_GT(atlas.size(), GlyphAtlas::kFirstSize);
    EXPECT_LE(atlas.size(), GlyphAtlas::kMaxSize);
    EXPECT_GT(atlas.version(), version);
    EXPECT_EQ(atlas.Glyph('W').x, first.x);
    EXPECT_EQ(Coverage(atlas, atlas.Glyph('W')), before);
    const AtlasGlyph last = atlas.Glyph('z');
    EXPECT_LE(last.x + last.width, atlas.size());
    EXPECT_LE(last.y + last.height, atlas.size());
}

// A face at a size too large for the biggest atlas leaves the glyph out rather than growing on.
TEST(GlyphAtlas, AGlyphLargerThanTheBiggestAtlasIsLeftEmpty) {
    GlyphAtlas atlas(*Font::Regular(), 1400);
    EXPECT_EQ(atlas.Glyph('M').width, 0);
    EXPECT_LE(atlas.size(), GlyphAtlas::kMaxSize);
    EXPECT_GT(atlas.Glyph('M').advance, 0.0f);
}

}  // namespace
}  // namespace stel

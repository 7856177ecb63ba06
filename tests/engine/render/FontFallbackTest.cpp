// Names in scripts DejaVu lacks are drawn from the fallback face, which a run opens only once a label
// needs it. A program of its own: nothing else in the process may lay such a name out first.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "engine/render/Font.h"
#include "engine/render/TextLayout.h"

namespace stel {
namespace {

// Whether the fallback face's file is mapped into this process.
bool FallbackMapped() {
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line))
        if (line.find("DroidSansFallback") != std::string::npos) return true;
    return false;
}

TextLayout Laid(const std::string& text) {
    TextStyle style;
    style.fontSize = 40;
    style.color = Color::white();
    return TextLayout::Build(text, {800, 80}, style);
}

// A glyph's picture as the atlas holds it: its size and coverage.
std::vector<int> Picture(const LaidGlyph& g) {
    std::vector<int> pixels{g.glyph.width, g.glyph.height};
    const Texture2D& atlas = *g.atlas->texture();
    for (int y = 0; y < g.glyph.height; ++y)
        for (int x = 0; x < g.glyph.width; ++x)
            pixels.push_back(atlas.GetPixel(g.glyph.x + x, g.glyph.y + y).a);
    return pixels;
}

TEST(FontFallback, OpensOnlyForLettersDejaVuLacksAndDrawsEachOfThemAsItself) {
    ASSERT_TRUE(Font::Regular());
    for (const char* latin : {"Plate_Smasher2", "Ünal Çelik", "Łucja Żak", "Ђорђе"})
        EXPECT_FALSE(Laid(latin).glyphs.empty()) << latin;
    EXPECT_FALSE(FallbackMapped()) << "text DejaVu draws opened the fallback face";

    // Chinese, Japanese and Korean names of the bots' list, and one mixed with Latin letters.
    const std::vector<std::string> names = {"李伟", "陈杰", "さくら", "はると", "민준", "서연", "Kim 민준"};
    std::set<std::vector<int>> pictures;
    int drawn = 0;
    for (const std::string& name : names) {
        const TextLayout layout = Laid(name);
        for (const LaidGlyph& g : layout.glyphs) {
            ASSERT_TRUE(g.atlas) << name;
            pictures.insert(Picture(g));
            ++drawn;
        }
        EXPECT_GT(layout.width, 0.0f) << name;
    }
    // 2 + 2 + 3 + 3 + 2 + 2 + 5 letters (the space draws nothing), 17 of them different.
    EXPECT_EQ(drawn, 19);
    // An empty box is one picture for every letter it stands for; each letter here has its own.
    EXPECT_EQ(pictures.size(), 17u);
    ASSERT_TRUE(Font::Fallback());
    EXPECT_TRUE(FallbackMapped());
    EXPECT_FALSE(Font::Regular()->HasGlyph(U'李'));
    EXPECT_TRUE(Font::Fallback()->HasGlyph(U'李'));
}

}  // namespace
}  // namespace stel

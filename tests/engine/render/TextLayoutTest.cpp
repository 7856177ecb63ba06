/*
 * Lays out short strings and checks the line count, glyph positions, colours, atlas sizes and
 * caret stops that come back. Each test builds a style with one helper, passes it with a text and
 * a box to TextLayout::Build, and reads the result, with no canvas or scene behind it. Glyph
 * counts double as a test of the markup: a tag that is understood leaves no glyph, and one shown
 * as written leaves a glyph for each character.
 */
#include <gtest/gtest.h>

#include "engine/render/TextLayout.h"
#include "engine/ui/RichText.h"

namespace stel {
namespace {

TextStyle Style(TextAnchor a = TextAnchor::UpperLeft, float size = 20.0f) {
    TextStyle s;
    s.fontSize = size;
    s.alignment = a;
    s.color = Color::white();
    return s;
}

TEST(TextLayout, WrapsAtWordsWithinTheBoxAndBreaksOnNewlines) {
    TextLayout wide = TextLayout::Build("one two three four", {1000, 100}, Style());
    TextLayout narrow = TextLayout::Build("one two three four", {90, 200}, Style());
    EXPECT_EQ(wide.lineCount, 1);
    EXPECT_GE(narrow.lineCount, 3);
    EXPECT_LE(narrow.width, 90.0f);
    // Three newlines make four lines, so the empty one between b and c counts too.
    EXPECT_EQ(TextLayout::Build("a\nb\n\nc", {1000, 100}, Style()).lineCount, 4);
    // A word longer than the box is cut rather than lost.
    TextLayout cut = TextLayout::Build("Supercalifragilistic", {60, 200}, Style());
    EXPECT_GT(cut.lineCount, 1);
    EXPECT_EQ(cut.glyphs.size(), 20u);
}

// One anchor and where the text's middle should land, from 0 to 1 across the box and, with y
// running upwards, from its bottom to its top.
struct AlignCase {
    TextAnchor anchor;
    float expectX;  // of the line's middle, as a share of the box
    float expectY;
};

class TextAlignment : public ::testing::TestWithParam<AlignCase> {};

TEST_P(TextAlignment, PlacesTheTextAtItsAnchor) {
    Vector2 box{400, 200};
    TextLayout l = TextLayout::Build("Score", box, Style(GetParam().anchor, 30));
    ASSERT_FALSE(l.glyphs.empty());
    // Glyphs come in reading order, so the first and last give the line's ends. Their heights
    // differ, so the bottom and top need a pass over the whole line.
    float left = l.glyphs.front().x, right = l.glyphs.back().x + l.glyphs.back().width;
    float bottom = 1e9f, top = -1e9f;
    for (const LaidGlyph& g : l.glyphs) {
        bottom = std::min(bottom, g.y);
        top = std::max(top, g.y + g.height);
    }
    EXPECT_NEAR((left + right) / 2 / box.x, GetParam().expectX, 0.12f);
    EXPECT_NEAR((bottom + top) / 2 / box.y, GetParam().expectY, 0.15f);
}

INSTANTIATE_TEST_SUITE_P(Anchors, TextAlignment,
                         ::testing::Values(AlignCase{TextAnchor::UpperLeft, 0.1f, 0.9f},
                                           AlignCase{TextAnchor::MiddleCenter, 0.5f, 0.5f},
                                           AlignCase{TextAnchor::LowerRight, 0.9f, 0.1f}));

TEST(TextLayout, RichTextColoursAndBoldPartsButShowsUnknownTagsAsWritten) {
    TextStyle s = Style();
    TextLayout l = TextLayout::Build("a<color=#FF0000>b</color><b>c</b>", {500, 50}, s);
    ASSERT_EQ(l.glyphs.size(), 3u);
    EXPECT_EQ(l.glyphs[0].color, Color::white());
    EXPECT_EQ(l.glyphs[1].color, (Color{1, 0, 0, 1}));
    // Bold text comes from another font object, which is why addresses are compared.
    EXPECT_NE(&l.glyphs[2].atlas->font(), &l.glyphs[0].atlas->font());
    // The seven characters of the unknown tag and the x make eight glyphs.
    EXPECT_EQ(TextLayout::Build("<blink>x", {500, 50}, s).glyphs.size(), 8u);
    EXPECT_EQ(TextLayout::StripTags("<size=40>10</size> <color=red>pts</color> <bad>"), "10 pts <bad>");
    s.richText = false;
    EXPECT_EQ(TextLayout::Build("<b>x</b>", {500, 50}, s).glyphs.size(), 8u);
}

TEST(TextLayout, ASizeTagGrowsGlyphsToFourTimesTheLabelsSizeAtMost) {
    const TextStyle s = Style(TextAnchor::UpperLeft, 20);
    // The cap is 4 x 20 = 80 and is taken from the label's own size: inside a 40 tag it stays 80
    // and does not become 160.
    for (const char* huge : {"<size=100000>W", "<size=1e9>W", "<size=inf>W", "<size=40><size=900>W"}) {
        TextLayout l = TextLayout::Build(huge, {500, 50}, s);
        ASSERT_EQ(l.glyphs.size(), 1u) << huge;
        EXPECT_EQ(l.glyphs[0].atlas->pixelSize(), 80) << huge;
    }
    EXPECT_EQ(TextLayout::Build("<size=30>W", {500, 50}, s).glyphs.at(0).atlas->pixelSize(), 30);
    EXPECT_EQ(TextLayout::Build("<size=nan>W", {500, 50}, s).glyphs.size(), 11u) << "no size: shown as written";
}

TEST(TextLayout, EscapedTextShowsAsWrittenInsideTheGamesMarkup) {
    // The text closes and reopens noparse itself, so escaping has to hold even against the tag
    // that switches markup off.
    const std::string hostile = "<size=100000>W</size><b>x</noparse><noparse>y<color=red>z";
    const std::string line = "<color=#00FF00>" + RichText::Escape(hostile) + "</color> won";
    EXPECT_EQ(TextLayout::StripTags(line), hostile + " won");
    TextLayout l = TextLayout::Build(line, {5000, 50}, Style());
    // The space before "won" has no glyph, so the tail adds three.
    ASSERT_EQ(l.glyphs.size(), hostile.size() + 3);
    for (std::size_t i = 0; i < hostile.size(); ++i) {
        EXPECT_EQ(l.glyphs[i].color, (Color{0, 1, 0, 1})) << i;
        EXPECT_EQ(l.glyphs[i].atlas->pixelSize(), 20) << i;
    }
    EXPECT_EQ(l.glyphs.back().color, Color::white());
    EXPECT_EQ(RichText::Escape("Marksman Quill"), "Marksman Quill");
}

TEST(TextLayout, CaretStopsRunLeftToRightAlongALine) {
    TextLayout l = TextLayout::Build("Marksman", {500, 50}, Style(TextAnchor::MiddleLeft));
    // Eight letters have nine stops: one before each letter and one after the last.
    ASSERT_EQ(l.caretStops.size(), 9u);
    for (std::size_t i = 1; i < l.caretStops.size(); ++i)
        EXPECT_GT(l.caretStops[i].x, l.caretStops[i - 1].x);
    EXPECT_NEAR(l.caretStops.front().x, 0.0f, 1e-4f);
}

TEST(TextLayout, GlyphsComeFromAnAtlasAtTheirSizeOnScreen) {
    TextStyle s = Style(TextAnchor::UpperLeft, 20);
    s.pixelsPerUnit = 2.0f;
    TextLayout l = TextLayout::Build("W", {500, 50}, s);
    ASSERT_EQ(l.glyphs.size(), 1u);
    EXPECT_EQ(l.glyphs[0].atlas->pixelSize(), 40);
    // The atlas holds the glyph at 40 pixels, but the layout stays in canvas units, so the pixel
    // width is halved.
    EXPECT_NEAR(l.glyphs[0].width, l.glyphs[0].glyph.width / 2.0f, 1e-4f);
}

}  // namespace
}  // namespace stel

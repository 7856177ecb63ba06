#pragma once
// Places the glyphs of a label inside its box: rich-text tags (engine/ui/RichText.h; a size tag at most
// four times the label's size), word wrap at the box width, line breaks, and the label's
// alignment. Units are the box's (canvas units);
// glyphs come from atlases at the size they will have on screen, so text stays sharp.
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/ui/TextAnchor.h"

namespace stel {

struct TextStyle {
    float fontSize = 14.0f;
    Color color = Color::black();
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool richText = true;
    bool wrap = true;
    float pixelsPerUnit = 1.0f;  // screen pixels per box unit
};

struct LaidGlyph {
    GlyphAtlas* atlas = nullptr;
    AtlasGlyph glyph;
    float x = 0, y = 0, width = 0,
          height = 0;  // the glyph's quad, lower left corner, y up from the box bottom
    Color color;
};

struct TextLayout {
    std::vector<LaidGlyph> glyphs;
    // Pen place before each character of the plain text and after the last: x, and the baseline y.
    std::vector<Vector2> caretStops;
    float lineHeight = 0.0f;
    float width = 0.0f;   // of the widest line
    float height = 0.0f;  // of all lines
    int lineCount = 0;

    static TextLayout Build(const std::string& text, Vector2 box, const TextStyle& style);
    // Text with rich-text tags taken out.
    static std::string StripTags(const std::string& text);
};

}  // namespace stel

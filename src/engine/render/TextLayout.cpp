/*
 * Turns a label's text into glyph quads and caret positions. RichTextReader first resolves tags
 * into a flat list of characters that each carry their colour, size and weight. LineBreaker then
 * cuts that list into index ranges that fit the box width, and Build walks those ranges from the
 * top line down, fetching each glyph from an atlas. Indexes into the character list are the common
 * key: lines and caret stops both refer to it, so every stage must work on the same list.
 */
#include "engine/render/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>

#include "engine/render/Font.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Utf8.h"

namespace stel {

namespace {
// One character after tag parsing, with its style settled; size is in box units, not pixels.
struct StyledChar {
    std::uint32_t codepoint;
    Color color;
    float size;
    bool bold;
};

// Accepts a lower-case name from the table, #RRGGBB or #RRGGBBAA, and leaves out untouched
// otherwise. "#FF8000" gives 1, 128/255 = 0.50 and 0, with alpha 1 because only nine characters
// carry one.
bool ParseColor(const std::string& v, Color& out) {
    static const std::map<std::string, Color> named{
        {"white", Color::white()}, {"black", Color::black()},    {"red", Color::red()},
        {"green", Color::green()}, {"blue", Color::blue()},      {"yellow", Color::yellow()},
        {"grey", Color::grey()},   {"orange", {1, 0.65f, 0, 1}},
    };
    if (auto it = named.find(v); it != named.end()) {
        out = it->second;
        return true;
    }
    if (v.size() != 7 && v.size() != 9) return false;
    // Checking every digit first means std::stoi below cannot throw or stop halfway through a
    // pair.
    if (v[0] != '#' || v.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos) return false;
    auto channel = [&](int k) { return std::stoi(v.substr(1 + k * 2, 2), nullptr, 16) / 255.0f; };
    out = {channel(0), channel(1), channel(2), v.size() == 9 ? channel(3) : 1.0f};
    return true;
}

using RichText::kNoParse;
using RichText::kNoParseEnd;
// No size tag makes a glyph larger than this many times its label's size, so no text can ask for a
// glyph the atlas cannot hold.
constexpr float kMaxSizeFactor = 4.0f;

// Splits rich text into characters with their style; unknown or broken tags stay as text, and so does
// everything inside <noparse>...</noparse>.
class RichTextReader {
public:
    explicit RichTextReader(const TextStyle& style) : maxSize_(kMaxSizeFactor * style.fontSize) {
        colors_.push_back(style.color);
        sizes_.push_back(style.fontSize);
    }

    // Open tags live in the members and are not reset here, so a reader serves one text.
    std::vector<StyledChar> Read(const std::string& text, bool rich) {
        std::vector<StyledChar> out;
        bool plain = false;        // inside a noparse span,
        std::size_t plainEnd = 0;  // which its closing tag ends here (or the text does)
        for (std::size_t i = 0; i < text.size();) {
            if (plain && i >= plainEnd) {
                if (i == plainEnd) i += kNoParseEnd.size();
                plain = false;
                continue;
            }
            if (rich && !plain && text[i] == '<') {
                if (text.compare(i, kNoParse.size(), kNoParse) == 0) {
                    i += kNoParse.size();
                    // With no closing tag, find gives npos and the minimum turns it into the
                    // text's end.
                    plainEnd = std::min(text.find(kNoParseEnd, i), text.size());
                    plain = true;
                    continue;
                }
                // A tag that is not taken leaves i on the '<', which is then decoded as an
                // ordinary character.
                if (TakeTag(text, i)) continue;
            }
            std::uint32_t cp = Utf8::Decode(text, i);
            out.push_back({cp, colors_.back(), sizes_.back(), bold_ > 0});
        }
        return out;
    }

private:
    // Moves i past the tag only when Apply accepts it. In "a < b <b>c" the first '<' pairs with
    // the only '>', fails as a tag and stays as text; the real tag is found later.
    bool TakeTag(const std::string& text, std::size_t& i) {
        std::size_t end = text.find('>', i);
        if (end == std::string::npos) return false;
        std::string tag = text.substr(i + 1, end - i - 1);
        if (!Apply(tag)) return false;
        i = end + 1;
        return true;
    }

    // Changes the current style and returns whether the tag was understood. A closing tag with
    // nothing open still counts as understood, so it vanishes from the text.
    bool Apply(const std::string& tag) {
        Color c;
        // A count rather than a flag, so nested bold tags need as many closing ones.
        if (tag == "b") return ++bold_, true;
        if (tag == "/b") return bold_ = std::max(0, bold_ - 1), true;
        if (tag == "i" || tag == "/i") return true;  // no slanted face: shown upright
        if (tag.rfind("color=", 0) == 0 && ParseColor(Unquote(tag.substr(6)), c))
            return colors_.push_back(c), true;
        if (tag == "/color") return Pop(colors_);
        if (tag.rfind("size=", 0) == 0) {
            char* rest = nullptr;
            std::string v = Unquote(tag.substr(5));
            float size = std::strtof(v.c_str(), &rest);
            // The whole value must be a number: "20px" is refused. Writing the test as a negated
            // comparison refuses NaN too.
            if (v.empty() || *rest || !(size > 0.0f)) return false;
            // For a 14-unit label the limit is 56, so size=200 gives 56.
            return sizes_.push_back(std::min(size, maxSize_)), true;
        }
        if (tag == "/size") return Pop(sizes_);
        return false;
    }

    template <typename T>
    static bool Pop(std::vector<T>& stack) {
        // The label's own style at the bottom is never popped, so back() always has an entry.
        if (stack.size() > 1) stack.pop_back();
        return true;
    }
    static std::string Unquote(std::string v) {
        if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
            v = v.substr(1, v.size() - 2);
        return v;
    }

    float maxSize_;
    std::vector<Color> colors_;
    std::vector<float> sizes_;
    int bold_ = 0;
};

// The label's face, or the fallback face for a letter it lacks (a name in Chinese, say). DejaVu has every
// letter of ASCII, so the fallback is not looked for there, nor opened before a label needs it.
const Font* FaceFor(std::uint32_t codepoint, bool bold) {
    const Font* own = bold ? Font::Bold() : nullptr;
    // Null comes back only when there is no regular face either.
    if (!own) own = Font::Regular();
    if (codepoint < 0x80 || !own || own->HasGlyph(codepoint)) return own;
    const Font* fallback = Font::Fallback();
    return fallback && fallback->HasGlyph(codepoint) ? fallback : own;
}

// A run of characters on one line. A newline or the space it was broken at belongs to no line.
struct Line {
    std::size_t begin = 0, end = 0;  // characters [begin, end)
    float width = 0.0f;
    float ascent = 0.0f, height = 0.0f;
};

// Cuts the characters into lines greedily. It keeps references to the list and the style, so both
// must outlive it.
class LineBreaker {
public:
    LineBreaker(const std::vector<StyledChar>& chars, const TextStyle& style, float boxWidth)
        : chars_(chars), style_(style), maxWidth_(style.wrap && boxWidth > 0.0f ? boxWidth : 1e30f) {}

    float Advance(std::size_t i) const {
        const StyledChar& c = chars_[i];
        if (c.codepoint == '\n') return 0.0f;
        const Font* f = FaceFor(c.codepoint, c.bold);
        // Measured at the on-screen pixel size and divided back, so wrapping agrees with the
        // glyphs drawn.
        return f ? f->Advance(c.codepoint, c.size * style_.pixelsPerUnit) / style_.pixelsPerUnit : 0.0f;
    }

    std::vector<Line> Break() const {
        std::vector<Line> lines;
        Line line;
        std::size_t lastSpace = std::string::npos;
        for (std::size_t i = 0; i < chars_.size(); ++i) {
            if (chars_[i].codepoint == '\n') {
                line.end = i;
                lines.push_back(Measure(line));
                line = Line{i + 1, i + 1};
                lastSpace = std::string::npos;
                continue;
            }
            if (chars_[i].codepoint == ' ') lastSpace = i;
            line.end = i + 1;
            // A single character stays on its line even when wider than the box; otherwise empty
            // lines would be produced.
            if (Width(line.begin, line.end) > maxWidth_ && line.end - line.begin > 1) {
                // Break after the last space, or inside a word too long for the box.
                std::size_t cut = lastSpace != std::string::npos && lastSpace >= line.begin ? lastSpace : i;
                line.end = cut;
                lines.push_back(Measure(line));
                // If four characters fit, "ab cd" overflows at index 4 and is cut at the space:
                // [0,2), then a line from 3. "abcde" has no space and gives [0,4), then a line
                // from 4.
                line = Line{cut == lastSpace ? cut + 1 : cut, i + 1};
                lastSpace = std::string::npos;
            }
        }
        line.end = chars_.size();
        // The last line is always added, so empty text, or text ending in a newline, still yields
        // a line with a height for the caret.
        lines.push_back(Measure(line));
        return lines;
    }

private:
    float Width(std::size_t begin, std::size_t end) const {
        float w = 0.0f;
        for (std::size_t i = begin; i < end; ++i)
            w += Advance(i);
        return w;
    }

    Line Measure(Line line) const {
        line.width = Width(line.begin, line.end);
        // The label's size is the least a line takes, so empty lines keep their height and small
        // size tags do not pull lines together.
        float size = style_.fontSize;
        for (std::size_t i = line.begin; i < line.end; ++i)
            size = std::max(size, chars_[i].size);
        if (const Font* f = Font::Regular()) {
            FontMetrics m = f->Metrics(size);
            line.ascent = m.ascent;
            line.height = m.lineHeight();
        }
        return line;
    }

    const std::vector<StyledChar>& chars_;
    const TextStyle& style_;
    float maxWidth_;
};
}  // namespace

std::string TextLayout::StripTags(const std::string& text) {
    // The default style will do, since only the codepoints are used.
    TextStyle style;
    std::string out;
    for (const StyledChar& c : RichTextReader(style).Read(text, true))
        Utf8::Append(out, c.codepoint);
    return out;
}

TextLayout TextLayout::Build(const std::string& text, Vector2 box, const TextStyle& style) {
    TextLayout out;
    // An empty layout without a regular face; past this point FaceFor cannot return null.
    if (!Font::Regular()) return out;
    std::vector<StyledChar> chars = RichTextReader(style).Read(text, style.richText);
    LineBreaker breaker(chars, style, box.x);
    std::vector<Line> lines = breaker.Break();
    for (const Line& l : lines) {
        out.height += l.height;
        out.width = std::max(out.width, l.width);
    }
    out.lineCount = static_cast<int>(lines.size());
    out.lineHeight = lines.empty() ? 0.0f : lines.front().height;
    Vector2 anchor = AnchorFraction(style.alignment);
    // The top edge of the first line, y up. For a box 100 high and text 40 high, fractions 0, 0.5
    // and 1 give 40, 70 and 100.
    float top = (box.y - out.height) * anchor.y + out.height;
    out.caretStops.assign(chars.size() + 1, Vector2{(box.x) * anchor.x, top - out.lineHeight * 0.8f});
    for (const Line& line : lines) {
        float baseline = top - line.ascent;
        float pen = (box.x - line.width) * anchor.x;
        for (std::size_t i = line.begin; i < line.end; ++i) {
            const StyledChar& c = chars[i];
            out.caretStops[i] = {pen, baseline};
            const Font* face = FaceFor(c.codepoint, c.bold);
            // The atlas is chosen by whole pixels: size 14 at 1.5 pixels per unit asks for 21.
            int pixels = std::max(1, static_cast<int>(std::lround(c.size * style.pixelsPerUnit)));
            GlyphAtlas& atlas = GlyphAtlas::For(*face, pixels);
            const AtlasGlyph& g = atlas.Glyph(c.codepoint);
            // Characters with no ink, such as spaces, add no quad but still move the pen.
            if (g.width > 0) {
                float inv = 1.0f / style.pixelsPerUnit;
                out.glyphs.push_back({&atlas, g, pen + g.left * inv, baseline + (g.top - g.height) * inv,
                                      g.width * inv, g.height * inv, c.color});
            }
            pen += breaker.Advance(i);
        }
        // This is the stop of the newline or space the line ended at. When a word was cut, the
        // next line begins at the same index and overwrites it.
        out.caretStops[line.end] = {pen, baseline};  // after the line's last character
        top -= line.height;
    }
    return out;
}

}  // namespace stel

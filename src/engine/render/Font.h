#pragma once
// A TrueType face (DejaVu from the system's fonts, and a fallback face for the scripts DejaVu lacks),
// measured and rasterised with stb_truetype. Sizes are em sizes in pixels, as a label's font size is.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace stel {

class MappedFile;

struct GlyphImage {
    int width = 0, height = 0;
    int left = 0, top = 0;               // offset of the bitmap from the pen: right, and up from the baseline
    std::vector<std::uint8_t> coverage;  // rows from the top
};

struct FontMetrics {
    float ascent = 0, descent = 0, lineGap = 0;  // descent is negative
    float lineHeight() const { return ascent - descent + lineGap; }
};

class Font {
public:
    // The game's faces; null, with the reason logged once, when the font file is missing.
    static const Font* Regular();
    static const Font* Bold();
    // The face for letters the game's faces lack (Chinese, Japanese, Korean names), opened on the first
    // call, so that a run showing none of them never maps its file; null, logged once, when missing.
    static const Font* Fallback();
    // A face from a file; null when the file is no TrueType font.
    static std::unique_ptr<Font> Load(const std::string& path);
    ~Font();

    FontMetrics Metrics(float emPixels) const;
    float Advance(std::uint32_t codepoint, float emPixels) const;
    float Kerning(std::uint32_t a, std::uint32_t b, float emPixels) const;
    bool HasGlyph(std::uint32_t codepoint) const;
    GlyphImage Rasterize(std::uint32_t codepoint, float emPixels) const;

private:
    Font() = default;
    float Scale(float emPixels) const;
    struct Face;
    std::unique_ptr<MappedFile> file_;  // the face reads from it, so it outlives the face
    std::unique_ptr<Face> face_;
};

}  // namespace stel

/*
 * Opens TrueType files through stb_truetype and answers in pixels what a text layout asks: line
 * metrics, advances, kerning and glyph bitmaps. Load maps the file and sets up a Face over the
 * mapped bytes. The three shared faces go through LoadOnce and stay open until the process ends.
 * Each measurement comes from the face in font units and is multiplied by Scale, so sizes passed
 * in are em sizes in pixels.
 */
#include "engine/render/Font.h"

#include <stb_truetype.h>

#include <cstdlib>

#include "engine/core/Debug.h"
#include "engine/platform/MappedFile.h"

namespace stel {

// Defined here so that the stb_truetype header stays out of Font.h. stb_truetype keeps a pointer
// to the font bytes rather than a copy, hence the mapping must stay open as long as this is used.
struct Font::Face {
    stbtt_fontinfo info;
};

namespace {
std::string FontDirectory() {
    // An unset and an empty variable both give the DejaVu directory. The fallback face does not
    // look here.
    const char* dir = std::getenv("STELMARK_FONT_DIR");
    return dir && *dir ? dir : "/usr/share/fonts/truetype/dejavu";
}

// Debian's fonts-droid-fallback: Chinese, Japanese and Korean, which DejaVu lacks. Of its two faces this
// one holds every Korean syllable; the other, fontconfig's, only a few.
constexpr const char* kFallbackPath = "/usr/share/fonts-droid-fallback/truetype/DroidSansFallback.ttf";

// Null stands both for a file that would not open and for one stb_truetype rejects. The callers
// keep the result in a static, so a failure is logged once and not tried again.
const Font* LoadOnce(const std::string& path) {
    std::unique_ptr<Font> font = Font::Load(path);
    if (!font) Debug::LogError("Font not found: " + path);
    return font.release();  // kept for the whole run
}
}  // namespace

std::unique_ptr<Font> Font::Load(const std::string& path) {
    std::unique_ptr<Font> font(new Font());
    // Mapped, not read: a run rasterises a few dozen glyphs and needs few of the file's pages.
    font->file_ = MappedFile::Open(path);
    if (!font->file_) return nullptr;
    font->face_ = std::make_unique<Face>();
    const unsigned char* data = font->file_->bytes().data();
    // Index 0 is the first face, also in a collection file; a negative offset means the bytes are
    // no font.
    int offset = stbtt_GetFontOffsetForIndex(data, 0);
    if (offset < 0 || !stbtt_InitFont(&font->face_->info, data, offset)) return nullptr;
    return font;
}

const Font* Font::Regular() {
    static const Font* font = LoadOnce(FontDirectory() + "/DejaVuSans.ttf");
    return font;
}

const Font* Font::Bold() {
    static const Font* font = LoadOnce(FontDirectory() + "/DejaVuSans-Bold.ttf");
    return font;
}

const Font* Font::Fallback() {
    static const Font* font = LoadOnce(kFallbackPath);
    return font;
}

// Defaulted here, where Face is a complete type, as unique_ptr needs it to delete one.
Font::~Font() = default;

// Pixels per font unit: with 2048 units to the em, 16 pixels give 1/128, so an advance of 1024
// units comes to 8 pixels.
float Font::Scale(float emPixels) const {
    return stbtt_ScaleForMappingEmToPixels(&face_->info, emPixels);
}

FontMetrics Font::Metrics(float emPixels) const {
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&face_->info, &ascent, &descent, &gap);
    float s = Scale(emPixels);
    return {ascent * s, descent * s, gap * s};
}

float Font::Advance(std::uint32_t cp, float emPixels) const {
    int advance = 0, bearing = 0;
    stbtt_GetCodepointHMetrics(&face_->info, static_cast<int>(cp), &advance, &bearing);
    return advance * Scale(emPixels);
}

float Font::Kerning(std::uint32_t a, std::uint32_t b, float emPixels) const {
    return stbtt_GetCodepointKernAdvance(&face_->info, static_cast<int>(a), static_cast<int>(b)) *
           Scale(emPixels);
}

bool Font::HasGlyph(std::uint32_t cp) const {
    return stbtt_FindGlyphIndex(&face_->info, static_cast<int>(cp)) != 0;
}

GlyphImage Font::Rasterize(std::uint32_t cp, float emPixels) const {
    GlyphImage g;
    float s = Scale(emPixels);
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetCodepointBitmapBox(&face_->info, static_cast<int>(cp), s, s, &x0, &y0, &x1, &y1);
    g.width = std::max(0, x1 - x0);
    g.height = std::max(0, y1 - y0);
    g.left = x0;
    // stb_truetype counts y downwards from the baseline and top counts upwards: a box starting at
    // y0 = -12 gives top = 12.
    g.top = -y0;
    g.coverage.assign(static_cast<std::size_t>(g.width) * g.height, 0);
    // A space has an empty box: its coverage stays empty and nothing is rasterised.
    if (g.width > 0 && g.height > 0)
        stbtt_MakeCodepointBitmap(&face_->info, g.coverage.data(), g.width, g.height, g.width, s, s,
                                  static_cast<int>(cp));
    return g;
}

}  // namespace stel

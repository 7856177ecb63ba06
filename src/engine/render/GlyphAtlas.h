#pragma once
// The glyphs of one face at one pixel size, packed on demand into a picture the UI draws text from.
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/platform/Texture2D.h"

namespace stel {

class Font;

struct AtlasGlyph {
    int x = 0, y = 0, width = 0, height = 0;  // place in the atlas, pixels from the top left
    int left = 0, top = 0;                    // bitmap offset from the pen, up from the baseline
    float advance = 0.0f;
};

class GlyphAtlas {
public:
    static constexpr int kSize = 1024;

    GlyphAtlas(const Font& font, int pixelSize);
    // The shared atlas of a face at a size.
    static GlyphAtlas& For(const Font& font, int pixelSize);

    // Packs the glyph on first use; a glyph that no longer fits comes back empty (nothing drawn).
    const AtlasGlyph& Glyph(std::uint32_t codepoint);
    const std::shared_ptr<Texture2D>& texture() const { return texture_; }
    // Rises each time glyphs are added, so a GPU copy knows to refresh.
    int version() const { return version_; }
    const Font& font() const { return font_; }
    int pixelSize() const { return pixelSize_; }

private:
    const Font& font_;
    int pixelSize_;
    std::shared_ptr<Texture2D> texture_;
    std::unordered_map<std::uint32_t, AtlasGlyph> glyphs_;
    int penX_ = 1, penY_ = 1, shelfHeight_ = 0;
    int version_ = 0;
};

}  // namespace stel

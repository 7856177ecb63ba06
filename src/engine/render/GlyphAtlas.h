#pragma once
// The glyphs of one face at one pixel size, packed on demand into a picture the UI draws text from.
// The picture starts small and doubles when full: most faces and sizes hold a few dozen glyphs.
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
    static constexpr int kFirstSize = 128;
    static constexpr int kMaxSize = 1024;

    GlyphAtlas(const Font& font, int pixelSize);
    // The shared atlas of a face at a size.
    static GlyphAtlas& For(const Font& font, int pixelSize);

    // Packs the glyph on first use; a glyph that no longer fits comes back empty (nothing drawn).
    const AtlasGlyph& Glyph(std::uint32_t codepoint);
    const std::shared_ptr<Texture2D>& texture() const { return texture_; }
    // Pixels a side of the square picture.
    int size() const { return texture_->width(); }
    // Rises each time glyphs are added, so a GPU copy knows to refresh.
    int version() const { return version_; }
    const Font& font() const { return font_; }
    int pixelSize() const { return pixelSize_; }

private:
    // Whether a glyph of this size fits at the pen, moving to a new shelf when the row is full.
    bool Place(int width, int height);
    void Grow();

    const Font& font_;
    int pixelSize_;
    std::shared_ptr<Texture2D> texture_;
    std::unordered_map<std::uint32_t, AtlasGlyph> glyphs_;
    int penX_ = 1, penY_ = 1, shelfHeight_ = 0;
    int version_ = 0;
};

}  // namespace stel

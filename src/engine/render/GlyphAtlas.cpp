/*
 * Packs glyphs into a square picture in rows, called shelves here, from the top left. Glyph looks
 * in its cache first; on a miss it rasterises, asks Place for room, copies the coverage at the pen
 * and moves the pen on. Place may start a shelf or grow the picture, so the pen is read only after
 * it returns.
 */
#include "engine/render/GlyphAtlas.h"

#include <map>

#include "engine/render/Font.h"

namespace stel {

namespace {

// White everywhere; glyphs only write coverage into alpha.
std::shared_ptr<Texture2D> BlankAtlas(int size) {
    auto picture = std::make_shared<Texture2D>(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            picture->SetPixel(x, y, {255, 255, 255, 0});
    return picture;
}

}  // namespace

GlyphAtlas::GlyphAtlas(const Font& font, int pixelSize)
    : font_(font), pixelSize_(pixelSize), texture_(BlankAtlas(kFirstSize)) {}

// Glyphs keep their places, counted from the top left, so laid-out text stays valid.
void GlyphAtlas::Grow() {
    const int old = size();
    std::shared_ptr<Texture2D> grown = BlankAtlas(2 * old);
    for (int y = 0; y < old; ++y)
        for (int x = 0; x < old; ++x)
            grown->SetPixel(x, y, texture_->GetPixel(x, y));
    // Growing makes a new picture object, so a holder of the old pointer has to fetch texture()
    // again.
    texture_ = std::move(grown);
    ++version_;
}

bool GlyphAtlas::Place(int width, int height) {
    for (;;) {
        // One pixel stays free around glyphs. In a 128 picture, a pen at 120 and a width of 10
        // need 131, so a new shelf begins.
        if (penX_ + width + 1 > size()) {
            penX_ = 1;
            penY_ += shelfHeight_ + 1;
            shelfHeight_ = 0;
        }
        if (penX_ + width + 1 <= size() && penY_ + height + 1 <= size()) return true;
        if (size() >= kMaxSize) return false;
        Grow();
    }
}

GlyphAtlas& GlyphAtlas::For(const Font& font, int pixelSize) {
    // Keyed by the font's address, and entries stay to the end of the run, so a font passed in
    // must live as long.
    static std::map<std::pair<const Font*, int>, std::unique_ptr<GlyphAtlas>> atlases;
    auto& slot = atlases[{&font, pixelSize}];
    if (!slot) slot = std::make_unique<GlyphAtlas>(font, pixelSize);
    return *slot;
}

const AtlasGlyph& GlyphAtlas::Glyph(std::uint32_t cp) {
    auto it = glyphs_.find(cp);
    if (it != glyphs_.end()) return it->second;
    GlyphImage image = font_.Rasterize(cp, static_cast<float>(pixelSize_));
    AtlasGlyph g;
    g.advance = font_.Advance(cp, static_cast<float>(pixelSize_));
    g.left = image.left;
    g.top = image.top;
    // An empty image or a failed Place leaves the size at zero but keeps the advance, so the text
    // after it still moves on.
    if (image.width > 0 && Place(image.width, image.height)) {
        g.x = penX_;
        g.y = penY_;
        g.width = image.width;
        g.height = image.height;
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x)
                texture_->SetPixel(g.x + x, g.y + y, {255, 255, 255, image.coverage[y * image.width + x]});
        penX_ += image.width + 1;
        shelfHeight_ = std::max(shelfHeight_, image.height);
        ++version_;
    }
    // Failures are cached too. References into an unordered_map survive later insertions, so
    // callers may hold the result.
    return glyphs_.emplace(cp, g).first->second;
}

}  // namespace stel

#include "engine/render/GlyphAtlas.h"

#include <map>

#include "engine/render/Font.h"

namespace stel {

GlyphAtlas::GlyphAtlas(const Font& font, int pixelSize)
    : font_(font), pixelSize_(pixelSize), texture_(std::make_shared<Texture2D>(kSize, kSize)) {
    // White everywhere; glyphs only write coverage into alpha.
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x)
            texture_->SetPixel(x, y, {255, 255, 255, 0});
}

GlyphAtlas& GlyphAtlas::For(const Font& font, int pixelSize) {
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
    if (penX_ + image.width + 1 > kSize) {
        penX_ = 1;
        penY_ += shelfHeight_ + 1;
        shelfHeight_ = 0;
    }
    if (image.width > 0 && penY_ + image.height + 1 <= kSize) {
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
    return glyphs_.emplace(cp, g).first->second;
}

}  // namespace stel

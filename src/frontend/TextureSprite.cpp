#include "frontend/TextureSprite.h"

#include <map>

namespace stel {

namespace {
struct CacheEntry {
    std::weak_ptr<const Texture2D> texture;
    std::weak_ptr<const Sprite> sprite;
};
}  // namespace

SpritePtr TextureSprite::From(const std::shared_ptr<const Texture2D>& texture) {
    if (!texture) return nullptr;
    static std::map<const Texture2D*, CacheEntry> cache;
    CacheEntry& entry = cache[texture.get()];
    // A texture freed and another made at the same address must not get the old picture.
    if (entry.texture.lock() == texture) {
        if (SpritePtr kept = entry.sprite.lock()) return kept;
    }
    auto sprite = std::make_shared<Sprite>();
    sprite->width = texture->width();
    sprite->height = texture->height();
    sprite->pixels.reserve(static_cast<size_t>(sprite->width) * sprite->height * 4);
    for (const Color32& p : texture->GetPixels32())
        sprite->pixels.insert(sprite->pixels.end(), {p.r, p.g, p.b, p.a});
    entry = {texture, sprite};
    return sprite;
}

}  // namespace stel

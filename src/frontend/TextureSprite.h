#pragma once
// Sprites for pictures held as textures (avatars, flags), made once per texture and shared.
#include <memory>

#include "engine/platform/Texture2D.h"
#include "engine/ui/Sprite.h"

namespace stel {

class TextureSprite {
public:
    // Null for a null texture; the same sprite for the same live texture.
    static SpritePtr From(const std::shared_ptr<const Texture2D>& texture);
};

}  // namespace stel

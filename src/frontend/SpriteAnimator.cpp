/*
 * A coroutine started on enabling gives the images new avatars from the profile controller's list,
 * waits, and repeats without end.
 */
#include "frontend/SpriteAnimator.h"

#include "engine/core/Random.h"
#include "engine/ui/Image.h"
#include "frontend/TextureSprite.h"
#include "profile/PlayerDataController.h"

namespace stel {

void SpriteAnimator::OnEnable() {
    StartCoroutine(Shuffle());
}

Routine SpriteAnimator::Shuffle() {
    while (true) {
        ShowRandomAvatars();
        co_await Wait(2.0f);
    }
}

// With no controller or no avatars the images keep their sprites until a later round. Each image
// draws on its own, so two can show the same avatar.
void SpriteAnimator::ShowRandomAvatars() {
    if (!PlayerDataController::Instance) return;
    const auto& avatars = PlayerDataController::Instance->playerAwaterList;
    if (avatars.empty()) return;
    for (const auto& image : animatedImages)
        if (image)
            image->sprite = TextureSprite::From(avatars[Random::Range(0, static_cast<int>(avatars.size()))]);
}

}  // namespace stel

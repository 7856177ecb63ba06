#pragma once
// The advert and promotion pieces that menu screens carry: the medium-rectangle slot with its house
// placeholder, the promotion button and the rotating cross-promotion strip. With adverts off none is
// made, so the screens show none of them.
#include "scenes/UiFactory.h"

namespace stel {

class GameObject;

class AdWidgets {
public:
    static bool AdvertsOn();
    // A slot of 450 x 375 canvas units (a medium rectangle at 1280 x 720) centred on the place.
    static GameObject* MrecSlot(GameObject* screen, Vector2 anchor, Vector2 position);
    // A square button showing a promoted game's icon.
    static GameObject* PromoButton(GameObject* screen, const UiPlace& place);
    // A wide strip with one promoted game, its install button and a close button.
    static GameObject* CrossPromotionStrip(GameObject* screen, const UiPlace& place);
};

}  // namespace stel

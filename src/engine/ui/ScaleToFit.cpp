/*
 * Sets the local scale to the smaller room-to-size ratio, capped at 1.
 */
#include "engine/ui/ScaleToFit.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace stel {

void ScaleToFit::Fit() {
    auto* rect = GetComponent<RectTransform>();
    const RectTransform* parent = rect ? rect->parentRect() : nullptr;
    if (!parent) return;
    // size() leaves out local scale, so repeated calls don't compound: 200 wide in 100 gives 0.5
    // each time.
    const Vector2 own = rect->size(), room = parent->size();
    if (own.x <= 0 || own.y <= 0) return;
    const float scale = std::min({1.0f, room.x / own.x, room.y / own.y});
    transform()->SetLocalScale({scale, scale, 1.0f});
}

}  // namespace stel

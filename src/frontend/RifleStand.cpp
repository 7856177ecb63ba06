/*
 * Each late update finds the first visible slot, projects its canvas rectangle into the world
 * through the camera, and moves and scales the stand to fit it.
 */
#include "frontend/RifleStand.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace stel {

RectTransform* RifleStand::ShownSlot() const {
    for (const Ref<RectTransform>& slot : slots)
        if (slot && slot->gameObject()->activeInHierarchy()) return slot.get();
    return nullptr;
}

void RifleStand::LateUpdate() {
    RectTransform* slot = ShownSlot();
    const Canvas* canvas = slot ? slot->rootCanvas() : nullptr;
    // Done before the early return, so the stand also disappears when no slot shows or the camera
    // is gone.
    SetActiveIfAlive(stand, canvas && view);
    if (!canvas || !view || !stand) return;
    const Rect r = slot->GetWorldRect();
    const Vector2 size = canvas->size();
    auto at = [&](float x, float y) {
        return view->ViewportToWorldPoint({x / size.x, y / size.y, distance});
    };
    const Vector3 centre = at(r.center().x, r.center().y);
    const float width = (at(r.max().x, r.center().y) - at(r.x, r.center().y)).magnitude();
    const float height = (at(r.center().x, r.max().y) - at(r.center().x, r.y)).magnitude();
    // The tighter side decides: a slot 3.2 by 0.6 m around a 1.6 by 0.4 m model gives min(2, 1.5)
    // = 1.5.
    const float scale = std::min(width / modelSize.x, height / modelSize.y);
    stand->transform()->SetPosition(centre);
    stand->transform()->SetLocalScale({scale, scale, scale});
}

}  // namespace stel

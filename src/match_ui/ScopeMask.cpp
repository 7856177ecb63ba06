#include "match_ui/ScopeMask.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace stel {

namespace {
void Place(const Ref<RectTransform>& rect, Vector2 centre, Vector2 size) {
    if (!rect) return;
    rect->anchoredPosition = centre;
    rect->sizeDelta = size;
}
}  // namespace

void ScopeMask::Fit() {
    auto* area = GetComponent<RectTransform>();
    if (!area) return;
    const Vector2 screen = area->size();
    const float side = std::min(screen.x, screen.y);
    const float across = (screen.x - side) * 0.5f, upDown = (screen.y - side) * 0.5f;
    Place(lens, {}, {side, side});
    // Beside the lens the bars run the screen's full height; above and below they span the lens's width.
    Place(bars[Left], {-(side + across) * 0.5f, 0.0f}, {across, screen.y});
    Place(bars[Right], {(side + across) * 0.5f, 0.0f}, {across, screen.y});
    Place(bars[Below], {0.0f, -(side + upDown) * 0.5f}, {side, upDown});
    Place(bars[Above], {0.0f, (side + upDown) * 0.5f}, {side, upDown});
}

}  // namespace stel

/*
 * Interpolates linearly between the two points: 0.25 is a quarter of the way. A UI rectangle
 * ignores z.
 */
#include "frontend/GlidePosition.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace stel {

void GlidePosition::OnTweenUpdate(float value) {
    const Vector3 p = valueFrom + (valueTo - valueFrom) * value;
    if (auto* rect = GetComponent<RectTransform>())
        rect->anchoredPosition = {p.x, p.y};
    else
        transform()->SetLocalPosition(p);
}

}  // namespace stel

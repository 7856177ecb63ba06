#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace stel {

std::vector<RectTransform*> LayoutGroup::LaidOutChildren() const {
    std::vector<RectTransform*> out;
    for (Transform* child : transform()->children()) {
        GameObject* go = child->gameObject();
        if (!go->activeSelf()) continue;
        if (auto* rt = go->GetComponent<RectTransform>()) out.push_back(rt);
    }
    return out;
}

void LayoutGroup::SetLayout() {
    auto* own = GetComponent<RectTransform>();
    if (!own) return;
    Rect r = own->rect();
    Rect area{r.x + padding.left, r.y + padding.bottom, r.width - padding.left - padding.right,
              r.height - padding.top - padding.bottom};
    Arrange(LaidOutChildren(), area);
}

Vector2 LayoutGroup::BlockTopLeft(Rect area, Vector2 block) const {
    Vector2 f = AnchorFraction(childAlignment);
    return {area.x + (area.width - block.x) * f.x,
            area.y + area.height - (area.height - block.y) * (1.0f - f.y)};
}

void LayoutGroup::Place(RectTransform* child, Rect r) const {
    Rect own = GetComponent<RectTransform>()->rect();
    child->anchorMin = child->anchorMax = Vector2{0.0f, 1.0f};
    child->sizeDelta = r.size();
    Vector2 pivotPoint{r.x + child->pivot.x * r.width, r.y + child->pivot.y * r.height};
    child->anchoredPosition = pivotPoint - Vector2{own.x, own.y + own.height};
}

}  // namespace stel

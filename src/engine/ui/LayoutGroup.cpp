/*
 * Runs the layout pass of a group: an enabled fitter sizes the group first, then the derived class
 * arranges the children inside the padding. The derived class supplies BlockSize and Arrange,
 * using BlockTopLeft for the aligned start and Place to turn a rectangle into anchors and offsets.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/ContentSizeFitter.h"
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

Rect LayoutGroup::Area() const {
    Rect r = GetComponent<RectTransform>()->rect();
    return {r.x + padding.left, r.y + padding.bottom, r.width - padding.left - padding.right,
            r.height - padding.top - padding.bottom};
}

Vector2 LayoutGroup::PreferredSize() const {
    if (!GetComponent<RectTransform>()) return {};
    Vector2 block = BlockSize(LaidOutChildren(), Area());
    return block + Vector2{padding.left + padding.right, padding.top + padding.bottom};
}

void LayoutGroup::SetLayout() {
    auto* own = GetComponent<RectTransform>();
    // Area and Place use the group's rectangle without a null test, so the pass must stop here
    // without one.
    if (!own) return;
    if (auto* fitter = GetComponent<ContentSizeFitter>(); fitter && fitter->enabled())
        fitter->Fit(*own, PreferredSize());
    Arrange(LaidOutChildren(), Area());
}

Vector2 LayoutGroup::BlockTopLeft(Rect area, Vector2 block) const {
    Vector2 f = AnchorFraction(childAlignment);
    // f.y counts from the bottom: with area height 100, block height 40 and f.y 0.5, the block's
    // top lies 30 below the area's top.
    return {area.x + (area.width - block.x) * f.x,
            area.y + area.height - (area.height - block.y) * (1.0f - f.y)};
}

void LayoutGroup::Place(RectTransform* child, Rect r) const {
    Rect own = GetComponent<RectTransform>()->rect();
    child->anchorMin = child->anchorMax = Vector2{0.0f, 1.0f};
    child->sizeDelta = r.size();
    // anchoredPosition runs from the anchor, here the group's upper-left corner, to the child's
    // pivot, not to its corner.
    Vector2 pivotPoint{r.x + child->pivot.x * r.width, r.y + child->pivot.y * r.height};
    child->anchoredPosition = pivotPoint - Vector2{own.x, own.y + own.height};
}

}  // namespace stel

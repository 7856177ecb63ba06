/*
 * Turns anchors, pivot, offset and size into a rectangle on the canvas. Size, scale and world
 * rectangle queries go through placement(), which recurses to the topmost RectTransform and
 * combines the results on the way back down. Only the parent lookup is cached, so changed fields
 * show at the next query.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace stel {

namespace {
Vector2 Mul(Vector2 a, Vector2 b) {
    return {a.x * b.x, a.y * b.y};
}
}  // namespace

RectTransform* RectTransform::parentRect() const {
    // Every placement walks up through here, several times a frame for a laid-out panel.
    if (parentLookupVersion_ == GameObject::hierarchyVersion()) return parentRect_;
    // Cleared first because the loop runs only while it is null; a null result is cached too.
    parentRect_ = nullptr;
    for (Transform* t = transform()->parent(); t && !parentRect_; t = t->parent())
        parentRect_ = t->gameObject()->GetComponent<RectTransform>();
    parentLookupVersion_ = GameObject::hierarchyVersion();
    return parentRect_;
}

Canvas* RectTransform::rootCanvas() const {
    return Canvas::RootOf(gameObject());
}

// One walk up the parents: each rectangle's place needs its parent's size, pivot and scale.
RectTransform::Placement RectTransform::placement() const {
    const Vector2 ownScale{transform()->localScale().x, transform()->localScale().y};
    const RectTransform* p = parentRect();
    if (!p) {
        // With a Canvas here, sizeDelta, anchors and local scale are ignored, and canvas point (0,
        // 0) is the lower-left corner.
        if (const Canvas* canvas = gameObject()->GetComponent<Canvas>()) {
            const Vector2 s = canvas->size();
            return {s, Mul(pivot, s), Vector2::one()};
        }
        return {sizeDelta, anchoredPosition, ownScale};
    }
    const Placement up = p->placement();
    // Measured from the parent's pivot: for a parent 200 wide with pivot 0.5 and anchors 0.25 and
    // 0.75, lo is -50 and hi 50, so the width is 100 plus sizeDelta.
    const Vector2 parentMin = -Mul(p->pivot, up.size);
    const Vector2 lo = parentMin + Mul(up.size, anchorMin), hi = parentMin + Mul(up.size, anchorMax);
    const Vector2 local = lo + Mul(hi - lo, pivot) + anchoredPosition;
    return {Mul(anchorMax - anchorMin, up.size) + sizeDelta, up.pivot + Mul(up.scale, local),
            Mul(up.scale, ownScale)};
}

Vector2 RectTransform::parentSize() const {
    const RectTransform* p = parentRect();
    return p ? p->size() : Vector2::zero();
}

Vector2 RectTransform::size() const {
    return placement().size;
}

Rect RectTransform::rect() const {
    return LocalRect(size());
}

Rect RectTransform::LocalRect(Vector2 s) const {
    Vector2 min = -Mul(pivot, s);
    return {min.x, min.y, s.x, s.y};
}

Vector2 RectTransform::worldScale() const {
    return placement().scale;
}

Rect RectTransform::GetWorldRect() const {
    const Placement at = placement();
    const Rect r = LocalRect(at.size);
    // A negative scale swaps the corners, so they are sorted again below.
    Vector2 a = at.pivot + Mul(at.scale, r.min()), b = at.pivot + Mul(at.scale, r.max());
    return Rect::MinMax({std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)});
}

void RectTransform::StretchToParent() {
    anchorMin = Vector2::zero();
    anchorMax = Vector2::one();
    anchoredPosition = Vector2::zero();
    sizeDelta = Vector2::zero();
}

void RectTransform::SetSizeWithCurrentAnchors(Vector2 s) {
    sizeDelta = s - Mul(anchorMax - anchorMin, parentSize());
}

void RectTransform::SetFixedAnchors(Vector2 anchor) {
    // Read before the anchors change, since size() depends on them.
    Vector2 s = size();
    anchorMin = anchorMax = pivot = anchor;
    sizeDelta = s;
}

void RectTransform::MoveCentreTo(Vector2 canvasPoint) {
    const RectTransform* p = parentRect();
    const Vector2 scale = p ? p->worldScale() : Vector2::one();
    // anchoredPosition is in the parent's units: at parent scale 0.5, an offset of 10 adds 20. An
    // axis scaled to zero stays put.
    const Vector2 offset = canvasPoint - GetWorldRect().center();
    anchoredPosition +=
        Vector2{scale.x != 0.0f ? offset.x / scale.x : 0.0f, scale.y != 0.0f ? offset.y / scale.y : 0.0f};
}

}  // namespace stel

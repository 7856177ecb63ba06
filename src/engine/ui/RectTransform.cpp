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
    for (Transform* t = transform()->parent(); t; t = t->parent())
        if (auto* r = t->gameObject()->GetComponent<RectTransform>()) return r;
    return nullptr;
}

Canvas* RectTransform::rootCanvas() const {
    return Canvas::RootOf(gameObject());
}

bool RectTransform::isCanvasRoot() const {
    return !parentRect() && gameObject()->GetComponent<Canvas>();
}

Vector2 RectTransform::parentSize() const {
    const RectTransform* p = parentRect();
    return p ? p->size() : Vector2::zero();
}

Vector2 RectTransform::size() const {
    if (isCanvasRoot()) return gameObject()->GetComponent<Canvas>()->size();
    return Mul(anchorMax - anchorMin, parentSize()) + sizeDelta;
}

Rect RectTransform::rect() const {
    Vector2 s = size();
    Vector2 min = -Mul(pivot, s);
    return {min.x, min.y, s.x, s.y};
}

Vector2 RectTransform::worldScale() const {
    if (isCanvasRoot()) return Vector2::one();
    const RectTransform* p = parentRect();
    Vector2 own{transform()->localScale().x, transform()->localScale().y};
    return p ? Mul(p->worldScale(), own) : own;
}

Vector2 RectTransform::worldPivot() const {
    if (isCanvasRoot()) return Mul(pivot, size());
    const RectTransform* p = parentRect();
    if (!p) return anchoredPosition;
    Rect pr = p->rect();
    Vector2 lo = pr.min() + Mul(pr.size(), anchorMin);
    Vector2 hi = pr.min() + Mul(pr.size(), anchorMax);
    Vector2 local = lo + Mul(hi - lo, pivot) + anchoredPosition;
    return p->worldPivot() + Mul(p->worldScale(), local);
}

Rect RectTransform::GetWorldRect() const {
    Rect r = rect();
    Vector2 origin = worldPivot(), scale = worldScale();
    Vector2 a = origin + Mul(scale, r.min()), b = origin + Mul(scale, r.max());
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
    Vector2 s = size();
    anchorMin = anchorMax = pivot = anchor;
    sizeDelta = s;
}

void RectTransform::MoveCentreTo(Vector2 canvasPoint) {
    const RectTransform* p = parentRect();
    const Vector2 scale = p ? p->worldScale() : Vector2::one();
    const Vector2 offset = canvasPoint - GetWorldRect().center();
    anchoredPosition +=
        Vector2{scale.x != 0.0f ? offset.x / scale.x : 0.0f, scale.y != 0.0f ? offset.y / scale.y : 0.0f};
}

}  // namespace stel

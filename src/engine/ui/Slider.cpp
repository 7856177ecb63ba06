/*
 * Keeps a slider's value, anchors and listeners in step. Drag points become a fraction of the
 * rectangle, then a value, and pass through Set, which constrains, redraws and notifies.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace stel {

float Slider::Constrain(float v) const {
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = Mathf::Clamp(v, lo, hi);
    return wholeNumbers ? std::round(v) : v;
}

void Slider::Set(float v, bool notify) {
    // Read through the current range, so a stored 8 under a maximum lowered to 5 counts as 5, and
    // setting 9 then raises no event.
    float before = value();
    value_ = Constrain(v);
    UpdateVisuals();
    if (notify && value_ != before) onValueChanged.Invoke(value_);
}

void Slider::SetFromPoint(Vector2 point) {
    if (!AcceptsInput()) return;
    auto* rt = GetComponent<RectTransform>();
    if (!rt) return;
    Rect r = rt->GetWorldRect();
    float t = axis() == 1 ? Mathf::InverseLerp(r.y, r.y + r.height, point.y)
                          : Mathf::InverseLerp(r.x, r.x + r.width, point.x);
    // RightToLeft: a point three quarters across gives 1 - 0.75 = 0.25, and UpdateVisuals puts the
    // handle back at 0.75.
    SetNormalizedValue(reversed() ? 1.0f - t : t);
}

int Slider::axis() const {
    return direction == Direction::BottomToTop || direction == Direction::TopToBottom;
}

bool Slider::reversed() const {
    return direction == Direction::RightToLeft || direction == Direction::TopToBottom;
}

void Slider::UpdateVisuals() {
    float t = normalizedValue();
    auto along = [this](Vector2& v) -> float& { return axis() == 1 ? v.y : v.x; };
    if (fillRect) {
        along(fillRect->anchorMin) = reversed() ? 1.0f - t : 0.0f;
        along(fillRect->anchorMax) = reversed() ? 1.0f : t;
    }
    if (handleRect) along(handleRect->anchorMin) = along(handleRect->anchorMax) = reversed() ? 1.0f - t : t;
}

}  // namespace stel

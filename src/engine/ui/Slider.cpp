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
    float before = value();
    value_ = Constrain(v);
    if (notify && value_ != before) onValueChanged.Invoke(value_);
}

void Slider::SetFromPoint(Vector2 point) {
    if (!AcceptsInput()) return;
    auto* rt = GetComponent<RectTransform>();
    if (!rt) return;
    Rect r = rt->GetWorldRect();
    bool vertical = direction == Direction::BottomToTop || direction == Direction::TopToBottom;
    float t = vertical ? Mathf::InverseLerp(r.y, r.y + r.height, point.y)
                       : Mathf::InverseLerp(r.x, r.x + r.width, point.x);
    bool reversed = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    SetNormalizedValue(reversed ? 1.0f - t : t);
}

}  // namespace stel

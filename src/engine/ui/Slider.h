#pragma once
// A value between minValue and maxValue, set by code or by dragging along the slider's rectangle.
#include "engine/core/Object.h"
#include "engine/ui/DragHandler.h"
#include "engine/ui/Event.h"
#include "engine/ui/Selectable.h"

namespace stel {

class RectTransform;

class Slider : public Selectable, public DragHandler {
public:
    enum class Direction : int { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
    Direction direction = Direction::LeftToRight;
    // Drawn parts that follow the value: the fill spans from the start to it, the handle sits at it
    // (their anchors along the slider's axis are set).
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    Event<float> onValueChanged;

    // Always within the range (rounded with wholeNumbers), whatever the range was changed to.
    float value() const { return Constrain(value_); }
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    float normalizedValue() const { return Mathf::InverseLerp(minValue, maxValue, value()); }
    void SetNormalizedValue(float t) {
        SetValue(Mathf::LerpUnclamped(minValue, maxValue, Mathf::Clamp01(t)));
    }

    bool dragsOnPress() const override { return true; }
    void OnBeginDrag(Vector2 point) override { SetFromPoint(point); }
    void OnDrag(Vector2 point) override { SetFromPoint(point); }
    void OnEndDrag(Vector2 point) override { SetFromPoint(point); }

private:
    float Constrain(float v) const;
    void Set(float v, bool notify);
    // The value under a canvas point, along the slider's direction.
    void SetFromPoint(Vector2 point);
    void UpdateVisuals();
    int axis() const;
    bool reversed() const;
    float value_ = 0.0f;
};

}  // namespace stel

#pragma once
// A view onto content larger than itself: dragging or the wheel moves the content, which keeps gliding
// and slows down after release, and springs back (elastic) or stops (clamped) at its edges.
#include "engine/core/MonoBehaviour.h"
#include "engine/ui/DragHandler.h"
#include "engine/ui/Event.h"
#include "engine/ui/Rect.h"
#include "engine/ui/ScrollHandler.h"

namespace stel {

class RectTransform;

class ScrollRect : public MonoBehaviour, public DragHandler, public ScrollHandler {
public:
    enum class MovementType : int { Unrestricted = 0, Elastic = 1, Clamped = 2 };

    Ref<RectTransform> content;
    // The visible area; the scroll view's own rectangle when unset.
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    // Seconds the content takes to spring back inside.
    float elasticity = 0.1f;
    bool inertia = true;
    // Share of the speed kept after one second of gliding.
    float decelerationRate = 0.135f;
    float scrollSensitivity = 1.0f;
    // Speed of the content in its own position units per second of unscaled time.
    Vector2 velocity;
    Event<Vector2> onValueChanged;
    // The drags and wheel turns it took, passed on after it has moved the content (points in canvas
    // units), so a snapping behaviour beside it can follow them.
    Event<Vector2> onBeginDrag, onDrag, onEndDrag, onScroll;

    // 0 shows the content's left (bottom) edge, 1 its right (top) edge.
    Vector2 normalizedPosition() const { return {NormalizedAlong(0), NormalizedAlong(1)}; }
    void SetNormalizedPosition(Vector2 p) {
        SetNormalizedAlong(0, p.x);
        SetNormalizedAlong(1, p.y);
    }
    float horizontalNormalizedPosition() const { return NormalizedAlong(0); }
    float verticalNormalizedPosition() const { return NormalizedAlong(1); }
    void SetHorizontalNormalizedPosition(float v) { SetNormalizedAlong(0, v); }
    void SetVerticalNormalizedPosition(float v) { SetNormalizedAlong(1, v); }
    void StopMovement() { velocity = Vector2::zero(); }
    bool isDragging() const { return dragging_; }

    void Update() override;
    void OnBeginDrag(Vector2 point) override;
    void OnDrag(Vector2 point) override;
    void OnEndDrag(Vector2 point) override;
    void OnScroll(Vector2 delta) override;

private:
    Rect ViewRect() const;
    // Content bounds widened to the view's size when smaller, so it keeps its place inside.
    Rect ContentBounds() const;
    // How far the content would have to move to be back inside after moving by delta (canvas units).
    Vector2 CalculateOffset(Vector2 delta) const;
    float NormalizedAlong(int axis) const;
    void SetNormalizedAlong(int axis, float value);
    // Canvas units to the content's anchoredPosition units.
    Vector2 ToLocal(Vector2 canvasDelta) const;
    Vector2 ToCanvas(Vector2 localDelta) const;
    void SetContentPosition(Vector2 position);
    void Glide(float dt);

    bool dragging_ = false;
    Vector2 pointerStart_;
    Vector2 contentStart_;
    Vector2 previousPosition_;
};

}  // namespace stel

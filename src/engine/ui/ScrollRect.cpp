/*
 * Moves a content rectangle behind a view by drag, wheel, normalized position or glide. Edges are
 * compared in canvas units, while anchoredPosition uses the units of the content's parent, so
 * ToLocal and ToCanvas convert between them. CalculateOffset tells how far the content must move
 * back to cover the view, and OnDrag, OnScroll and Glide apply it by movementType. During a drag
 * Update measures the velocity that the glide starts from after release.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>
#include <limits>

#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"

namespace stel {

namespace {
float& At(Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
float At(const Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

// The pull an elastic edge gives: the further past the edge, the less the content follows.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) return 0.0f;
    // For a view of 100 and a stretch of 100 this is 100 * (1 - 1 / 1.55), about 35.5. The size of
    // the result never exceeds viewSize.
    return (1.0f - 1.0f / (std::fabs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize *
           Mathf::Sign(overStretching);
}

// A critically damped spring towards target, as the springs of UI toolkits move.
float SmoothDamp(float current, float target, float& speed, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime, x = omega * dt;
    // Approximates exp(-x) and stays between 0 and 1 for x from 0 up, so a long frame cannot make
    // the spring grow.
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (speed + omega * change) * dt;
    speed = (speed - omega * temp) * decay;
    float result = target + (change + temp) * decay;
    // Never overshoot the target.
    if ((target - current > 0.0f) == (result > target)) {
        // The test works from both sides: coming from above, it holds once result is at or below
        // target.
        result = target;
        speed = 0.0f;
    }
    return result;
}
}  // namespace

Rect ScrollRect::ViewRect() const {
    const RectTransform* view = viewport ? viewport.get() : GetComponent<RectTransform>();
    return view ? view->GetWorldRect() : Rect{};
}

Rect ScrollRect::ContentBounds() const {
    Rect view = ViewRect(), bounds = content->GetWorldRect();
    Vector2 min = bounds.min(), max = bounds.max();
    for (int axis = 0; axis < 2; ++axis) {
        // Content smaller than the view counts as being as large as the view, grown about its
        // pivot. With view 100, content 60 and pivot 1, min moves out by 40 and max stays, so the
        // content rests against the view's upper or right edge.
        float diff = At(view.size(), axis) - At(bounds.size(), axis);
        if (diff <= 0) continue;
        At(min, axis) -= diff * At(content->pivot, axis);
        At(max, axis) += diff * (1.0f - At(content->pivot, axis));
    }
    return Rect::MinMax(min, max);
}

Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (movementType == MovementType::Unrestricted || !content) return offset;
    Rect view = ViewRect(), bounds = ContentBounds();
    bool enabled[2] = {horizontal, vertical};
    for (int axis = 0; axis < 2; ++axis) {
        if (!enabled[axis]) continue;
        // Edges as they would be after moving by delta. With view 0 to 100, content -50 to 150 and
        // delta 70, lo is 20 and the offset is -20. The bounds are at least as large as the view,
        // so a gap opens on one side at most.
        float lo = At(bounds.min(), axis) + At(delta, axis), hi = At(bounds.max(), axis) + At(delta, axis);
        if (lo > At(view.min(), axis))
            At(offset, axis) = At(view.min(), axis) - lo;
        else if (hi < At(view.max(), axis))
            At(offset, axis) = At(view.max(), axis) - hi;
    }
    return offset;
}

Vector2 ScrollRect::ToLocal(Vector2 canvasDelta) const {
    RectTransform* parent = content->parentRect();
    Vector2 s = parent ? parent->worldScale() : Vector2::one();
    // An axis with zero scale gives no movement instead of a division by zero.
    return {s.x != 0 ? canvasDelta.x / s.x : 0.0f, s.y != 0 ? canvasDelta.y / s.y : 0.0f};
}

Vector2 ScrollRect::ToCanvas(Vector2 localDelta) const {
    RectTransform* parent = content->parentRect();
    Vector2 s = parent ? parent->worldScale() : Vector2::one();
    return {localDelta.x * s.x, localDelta.y * s.y};
}

void ScrollRect::SetContentPosition(Vector2 position) {
    Vector2 p = content->anchoredPosition;
    if (horizontal) p.x = position.x;
    if (vertical) p.y = position.y;
    // Returning here keeps onValueChanged silent when the content stays put, for example when held
    // at an edge.
    if (p == content->anchoredPosition) return;
    content->anchoredPosition = p;
    onValueChanged.Invoke(normalizedPosition());
}

float ScrollRect::NormalizedAlong(int axis) const {
    if (!content) return 0.0f;
    Rect view = ViewRect(), bounds = ContentBounds();
    float hidden = At(bounds.size(), axis) - At(view.size(), axis);
    // With nothing hidden there is no range to divide by, so the value is just one end or the
    // other.
    if (hidden <= 0) return At(view.min(), axis) > At(bounds.min(), axis) ? 1.0f : 0.0f;
    // With 200 units hidden and the content starting 50 before the view, this is 0.25; 0 is the
    // left or bottom end.
    return (At(view.min(), axis) - At(bounds.min(), axis)) / hidden;
}

void ScrollRect::SetNormalizedAlong(int axis, float value) {
    if (!content) return;
    Rect view = ViewRect(), bounds = ContentBounds();
    float hidden = At(bounds.size(), axis) - At(view.size(), axis);
    Vector2 move;
    // Solves NormalizedAlong for the content's start: value 0.25 with 200 hidden puts it 50 before
    // the view's start.
    At(move, axis) = At(view.min(), axis) - value * hidden - At(bounds.min(), axis);
    Vector2 p = content->anchoredPosition + ToLocal(move);
    if (p == content->anchoredPosition) return;
    content->anchoredPosition = p;
    onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::OnBeginDrag(Vector2 point) {
    if (!content || !isActiveAndEnabled()) return;
    dragging_ = true;
    // OnDrag works from these two starting points, not from the last frame, so edge corrections do
    // not add up during a drag.
    pointerStart_ = point;
    contentStart_ = content->anchoredPosition;
    onBeginDrag.Invoke(point);
}

void ScrollRect::OnDrag(Vector2 point) {
    if (!dragging_ || !content) return;
    Vector2 position = contentStart_ + ToLocal(point - pointerStart_);
    // CalculateOffset measures the rectangles where they are now, so it is given the step from the
    // current position to the wanted one.
    Vector2 offset = ToLocal(CalculateOffset(ToCanvas(position - content->anchoredPosition)));
    position += offset;
    // Adding offset has put the content back at the edge; the elastic mode lets it out again by a
    // part. RubberDelta has the sign of offset, which points inwards, so subtracting it moves the
    // content outwards.
    if (movementType == MovementType::Elastic) {
        Vector2 view = ToLocal(ViewRect().size());
        for (int axis = 0; axis < 2; ++axis)
            if (At(offset, axis) != 0) At(position, axis) -= RubberDelta(At(offset, axis), At(view, axis));
    }
    SetContentPosition(position);
    onDrag.Invoke(point);
}

void ScrollRect::OnEndDrag(Vector2 point) {
    if (!dragging_) return;
    dragging_ = false;
    onEndDrag.Invoke(point);
}

void ScrollRect::OnScroll(Vector2 delta) {
    if (!content || !isActiveAndEnabled()) return;
    delta.y = -delta.y;
    // A wheel on a one-way view scrolls along its way.
    if (vertical && !horizontal) {
        if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
        delta.x = 0;
    }
    if (horizontal && !vertical) {
        if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
        delta.y = 0;
    }
    Vector2 position = content->anchoredPosition + delta * scrollSensitivity;
    // Elastic content may pass the edge here; Update then calls Glide, which springs it back.
    if (movementType == MovementType::Clamped)
        position += ToLocal(CalculateOffset(ToCanvas(position - content->anchoredPosition)));
    SetContentPosition(position);
    onScroll.Invoke(delta);
}

void ScrollRect::Glide(float dt) {
    Vector2 offset = ToLocal(CalculateOffset(Vector2::zero()));
    Vector2 position = content->anchoredPosition;
    for (int axis = 0; axis < 2; ++axis) {
        // A reference, so the changed speed stays in velocity for the next frame.
        float& speed = At(velocity, axis);
        if (movementType == MovementType::Elastic && At(offset, axis) != 0) {
            float& p = At(position, axis);
            p = SmoothDamp(p, p + At(offset, axis), speed, elasticity, dt);
            if (std::fabs(speed) < 1.0f) speed = 0.0f;
        } else if (inertia) {
            // The rate is the share of speed left after one second, whatever the frame rate: at
            // 0.1, half a second leaves about 0.32.
            speed *= std::pow(decelerationRate, dt);
            // Decay alone only creeps towards zero; the cut-off lets Update stop calling Glide.
            if (std::fabs(speed) < 1.0f) speed = 0.0f;
            At(position, axis) += speed * dt;
        } else {
            speed = 0.0f;
        }
    }
    if (movementType == MovementType::Clamped)
        position += ToLocal(CalculateOffset(ToCanvas(position - content->anchoredPosition)));
    SetContentPosition(position);
}

void ScrollRect::Update() {
    float dt = Time::unscaledDeltaTime;
    // The measured speed below divides by dt, so a frame without time must stop here.
    if (!content || dt <= 0) return;
    // No glide during a drag, so it does not compete with OnDrag for the position.
    if (!dragging_ && (velocity != Vector2::zero() || CalculateOffset(Vector2::zero()) != Vector2::zero()))
        Glide(dt);
    if (dragging_ && inertia) {
        Vector2 measured = (content->anchoredPosition - previousPosition_) / dt;
        // Blends in part of the new measurement to smooth uneven frames: a fifth at dt 0.02, all
        // of it from 0.1 up.
        velocity = velocity + (measured - velocity) * Mathf::Clamp01(dt * 10.0f);
    }
    // Stored after the measurement, and outside drags too, so the first frame of a drag compares
    // with a recent position.
    previousPosition_ = content->anchoredPosition;
}

}  // namespace stel

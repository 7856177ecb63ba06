#pragma once
// The place and size of a UI object on its canvas, kept beside the object's Transform. The object's
// place is anchoredPosition here; of the Transform only the local scale counts (x and y).
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Rect.h"

namespace stel {

class Canvas;

class RectTransform : public Component {
public:
    // Fractions of the parent's rectangle the corners hang on; equal anchors give a fixed size.
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    // The point of this rectangle, as fractions of its size, that anchoredPosition places and that
    // scaling keeps still.
    Vector2 pivot{0.5f, 0.5f};
    // The pivot's offset from its point between the anchors.
    Vector2 anchoredPosition;
    // Size beyond the distance between the anchors (the whole size when the anchors are equal).
    Vector2 sizeDelta{100.0f, 100.0f};

    // The rectangle in its own units, relative to the pivot: x, y is -pivot * size.
    Rect rect() const;
    Vector2 size() const;
    // The rectangle on the canvas, through every parent's placement and scale.
    Rect GetWorldRect() const;
    // Canvas units per own unit along each axis: the product of the local scales up to the canvas.
    Vector2 worldScale() const;
    // The nearest RectTransform above this one, skipping objects without one.
    RectTransform* parentRect() const;
    // The outermost canvas this object is drawn on; null when it is on none.
    Canvas* rootCanvas() const;

    // Stretches to the parent's whole rectangle.
    void StretchToParent();
    void SetSizeWithCurrentAnchors(Vector2 size);
    // Puts the anchors (and pivot) at one fraction of the parent, keeping the size.
    void SetFixedAnchors(Vector2 anchor);
    // Moves the rectangle so that its centre lands on a point of the canvas.
    void MoveCentreTo(Vector2 canvasPoint);

private:
    // Where the rectangle lands on the canvas: its size, where its pivot lands, and its scale.
    struct Placement {
        Vector2 size;
        Vector2 pivot;
        Vector2 scale;
    };
    Placement placement() const;
    Rect LocalRect(Vector2 size) const;
    Vector2 parentSize() const;

    // parentRect's answer, kept until the hierarchy changes (a copy finds it stale: copying changes it).
    mutable RectTransform* parentRect_ = nullptr;
    mutable uint64_t parentLookupVersion_ = UINT64_MAX;
};

}  // namespace stel

#pragma once
// The canvases as triangles to draw, gathered from the widget tree without touching the GPU: images
// with their fill, labels, the looks of buttons, toggles, sliders and input fields for where the pointer
// is, open drop-down lists, canvas group fades and RectMask2D clipping. Toggles and sliders built of
// their own graphics (check mark, fill and handle) show those; bare ones get a standard look. Positions are
// screen pixels, origin at the lower left.
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/platform/Texture2D.h"
#include "engine/ui/Rect.h"

namespace stel {

struct UiVertex {
    Vector2 position;
    Vector2 uv;
    Color color;
};

struct UiBatch {
    std::shared_ptr<const Texture2D> texture;  // null: plain colour
    int textureVersion = 0;                    // glyph atlases grow; a new version needs a new upload
    bool clipped = false;
    Rect clip;                       // pixels, when clipped
    std::vector<UiVertex> vertices;  // three per triangle
    Rect bounds;                     // pixels: every vertex lies inside
};

// Where the pointer is, for the hover and press looks.
struct UiPointer {
    bool present = false;
    Vector2 position;  // pixels, origin at the lower left
    bool down = false;
};

struct UiDrawList {
    // In draw order. A widget's triangles join an earlier batch of the same look when no batch between
    // reaches where they lie, so the fewest draws give the same pixels as drawing the tree in order.
    std::vector<UiBatch> batches;

    // Every enabled root canvas, lowest sorting order first, sized to the screen.
    static UiDrawList Collect(const UiPointer& pointer, Vector2 screenPixels);
};

}  // namespace stel

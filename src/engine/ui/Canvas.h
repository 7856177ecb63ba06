#pragma once
// The root of a UI tree. Its rectangle covers the screen; sizes inside are in canvas units, which match
// the reference resolution and scale with the real screen.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace stel {

class GameObject;

class Canvas : public Behaviour {
public:
    // The outermost canvas at or above obj; null when it is on none.
    static Canvas* RootOf(const GameObject* obj);
    // The enabled, active root canvases of the loaded scenes, bottom first: by sortingOrder, and among
    // equal orders in scene order. Inside one, parents draw before children and earlier siblings first.
    static std::vector<Canvas*> RootCanvasesInDrawOrder();

    enum class ScaleMode : int {
        // Scales by a blend of the width and the height ratios (matchWidthOrHeight).
        MatchWidthOrHeight = 0,
        // Scales so the reference resolution fits whole: the canvas is at least that size both ways,
        // and grows along the screen's longer side.
        Expand = 1,
    };

    // The screen size the layout was made for.
    Vector2 referenceResolution{1920.0f, 1080.0f};
    ScaleMode scaleMode = ScaleMode::MatchWidthOrHeight;
    // 0 scales with the width, 1 with the height, between blends the two.
    float matchWidthOrHeight = 0.5f;
    // Canvases with a higher order are drawn above and hit first.
    int sortingOrder = 0;

    // Set by whoever shows the canvas, in pixels; the reference resolution until then.
    Vector2 screenSize() const { return screenSize_.x > 0 ? screenSize_ : referenceResolution; }
    void SetScreenSize(Vector2 pixels) { screenSize_ = pixels; }
    // Sizes every root canvas of the loaded scenes to a screen of that many pixels.
    static void SizeRootCanvases(Vector2 pixels);

    // Pixels per canvas unit.
    float scaleFactor() const;
    // The canvas rectangle's size in canvas units.
    Vector2 size() const { return screenSize() / scaleFactor(); }
    // A screen point (pixels, origin at the lower left, y up) in canvas units.
    Vector2 ScreenToCanvas(Vector2 screen) const { return screen / scaleFactor(); }

private:
    Vector2 screenSize_;
};

}  // namespace stel

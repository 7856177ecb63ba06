#pragma once
// Keeps the HUD's panels apart on any screen shape. Each panel in turn starts from the place it was
// built at and slides (down from the top, up from the bottom) until it clears every panel placed before
// it; hints also keep out of the middle of the screen, where the reticle and the target are, and narrow
// to the screen so their text wraps; a panel wider than the screen shrinks to fit.
#include <string>
#include <utility>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Rect.h"

namespace stel {

class RectTransform;

class HudPanelLayout : public MonoBehaviour {
public:
    enum class Slide { Down, Up };
    static constexpr float Gap = 10.0f;
    // The middle kept clear: a square on the centre, this fraction of the screen's smaller side.
    static constexpr float ClearMiddle = 0.4f;

    static inline Ref<HudPanelLayout> current;

    // In order of precedence: earlier panels keep their place.
    void AddPanel(RectTransform* panel, Slide slide);
    void AddHint(RectTransform* hint, Slide slide);

    void Awake() override { current = this; }
    void LateUpdate() override { Arrange(); }
    void Arrange();

    // The canvas rectangles of the panels showing now, by object name, and the middle kept clear.
    std::vector<std::pair<std::string, Rect>> ShownRects() const;
    Rect MiddleRect() const;

private:
    struct Entry {
        Ref<RectTransform> rect;
        Slide slide;
        bool hint;
        Vector2 builtAt;
        Vector2 builtSize;
        Vector3 builtScale;
    };
    void Add(RectTransform* rect, Slide slide, bool hint);
    static Rect MiddleOf(Vector2 canvas);
    void Place(Entry& entry, Vector2 canvas, const Rect& middle);
    const Rect* FirstObstacle(const Rect& r, const Rect* middle) const;
    std::vector<Entry> entries_;
    std::vector<Rect> taken_;  // where this pass has put the panels so far
};

}  // namespace stel

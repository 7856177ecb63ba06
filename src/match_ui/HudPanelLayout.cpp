/*
 * Rebuilds the layout from nothing on every Arrange call: each registered rectangle goes back to
 * its recorded position, size and scale, then those showing are fitted to the canvas width and
 * slid past the ones placed before them. AddPanel and AddHint record that built state, so they
 * must run before anything else moves the rectangle. As no pass starts from the last one's result,
 * panels don't drift, and they return to their places when an obstacle is hidden.
 */
#include "match_ui/HudPanelLayout.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace stel {

namespace {
// The comparisons are strict, so with a gap of 0 two boxes that only share an edge don't overlap.
bool Overlap(const Rect& a, const Rect& b, float gap) {
    return a.x < b.x + b.width + gap && b.x < a.x + a.width + gap && a.y < b.y + b.height + gap &&
           b.y < a.y + a.height + gap;
}

bool Shown(const Ref<RectTransform>& rect) {
    return rect && rect->gameObject()->activeInHierarchy();
}
}  // namespace

void HudPanelLayout::AddPanel(RectTransform* panel, Slide slide) {
    Add(panel, slide, false);
}

void HudPanelLayout::AddHint(RectTransform* hint, Slide slide) {
    Add(hint, slide, true);
}

void HudPanelLayout::Add(RectTransform* rect, Slide slide, bool hint) {
    entries_.push_back(
        {rect, slide, hint, rect->anchoredPosition, rect->sizeDelta, rect->transform()->localScale()});
}

Rect HudPanelLayout::MiddleRect() const {
    Canvas* canvas = Canvas::RootOf(gameObject());
    // On a 1920 by 1080 canvas the side is 0.4 * 1080 = 432 and the square starts at (744, 324).
    const Vector2 size = canvas ? canvas->size() : Vector2{1920, 1080};
    const float side = ClearMiddle * std::min(size.x, size.y);
    return {(size.x - side) / 2, (size.y - side) / 2, side, side};
}

void HudPanelLayout::Arrange() {
    Canvas* canvas = Canvas::RootOf(gameObject());
    if (!canvas) return;
    const Vector2 size = canvas->size();
    std::vector<Rect> taken;
    for (Entry& entry : entries_) {
        if (!entry.rect) continue;
        // Restored even for hidden panels, so one that is shown later is measured from its built
        // state.
        entry.rect->anchoredPosition = entry.builtAt;
        entry.rect->sizeDelta = entry.builtSize;
        entry.rect->transform()->SetLocalScale(entry.builtScale);
        if (Shown(entry.rect)) Place(entry, taken, size);
    }
}

void HudPanelLayout::Place(Entry& entry, std::vector<Rect>& taken, Vector2 canvas) const {
    RectTransform* rect = entry.rect.get();
    const float room = canvas.x - 2 * Gap;
    // A hint loses width before any scaling, so its text keeps its size unless the rectangle is
    // still too wide.
    if (entry.hint) rect->sizeDelta.x = std::min(entry.builtSize.x, room);
    const float width = rect->GetWorldRect().width;
    // On a canvas 1000 wide the room is 980, so a panel 1225 wide is scaled by 0.8.
    if (width > room) rect->transform()->SetLocalScale(entry.builtScale * (room / width));
    // Inside the screen from side to side.
    Rect r = rect->GetWorldRect();
    if (r.x < Gap)
        rect->anchoredPosition.x += Gap - r.x;
    else if (r.x + r.width > canvas.x - Gap)
        rect->anchoredPosition.x -= r.x + r.width - (canvas.x - Gap);
    // The middle joins this copy only, so a hint avoids it while later panels are not held off by
    // it.
    std::vector<Rect> obstacles = taken;
    if (entry.hint) obstacles.push_back(MiddleRect());
    // Each move clears one obstacle for good, so as many rounds as there are obstacles settle it.
    for (size_t round = 0; round <= obstacles.size(); ++round) {
        r = rect->GetWorldRect();
        auto hit =
            std::find_if(obstacles.begin(), obstacles.end(), [&](const Rect& o) { return Overlap(r, o, 0); });
        if (hit == obstacles.end()) break;
        // Canvas y grows upwards. Sliding down from an obstacle at y 900, a panel spanning 880 to
        // 960 moves by 900 - 10 - 960 = -70, which leaves its top edge at 890, one Gap below.
        rect->anchoredPosition.y +=
            entry.slide == Slide::Down ? hit->y - Gap - (r.y + r.height) : hit->y + hit->height + Gap - r.y;
    }
    // Recorded after the last move, since later entries must clear the final place.
    taken.push_back(rect->GetWorldRect());
}

std::vector<std::pair<std::string, Rect>> HudPanelLayout::ShownRects() const {
    std::vector<std::pair<std::string, Rect>> out;
    for (const Entry& entry : entries_)
        if (Shown(entry.rect)) out.emplace_back(entry.rect->gameObject()->name, entry.rect->GetWorldRect());
    return out;
}

}  // namespace stel

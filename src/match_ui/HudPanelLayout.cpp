/*
 * Lays out registered HUD rectangles anew in every LateUpdate. Each pass restores an entry's built
 * position, size and scale, then Place fits the shown ones between the screen's sides and slides
 * them up or down past obstacles. Finished rectangles collect in taken_, which FirstObstacle
 * searches for later entries, so the order of registration decides who yields.
 */
#include "match_ui/HudPanelLayout.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace stel {

namespace {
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
    // The present position, size and scale become the baseline of every pass, so register a
    // rectangle before anything else moves it; it must not be null.
    entries_.push_back(
        {rect, slide, hint, rect->anchoredPosition, rect->sizeDelta, rect->transform()->localScale()});
}

Rect HudPanelLayout::MiddleRect() const {
    Canvas* canvas = Canvas::RootOf(gameObject());
    return MiddleOf(canvas ? canvas->size() : Vector2{1920, 1080});
}

Rect HudPanelLayout::MiddleOf(Vector2 canvas) {
    // On a 1920 by 1080 canvas the side is 0.4 * 1080 = 432, with its corner at (744, 324).
    const float side = ClearMiddle * std::min(canvas.x, canvas.y);
    return {(canvas.x - side) / 2, (canvas.y - side) / 2, side, side};
}

void HudPanelLayout::Arrange() {
    Canvas* canvas = Canvas::RootOf(gameObject());
    if (!canvas) return;
    const Vector2 size = canvas->size();
    const Rect middle = MiddleOf(size);
    // Rectangles left from the previous frame would push panels away from their own old places.
    taken_.clear();
    for (Entry& entry : entries_) {
        if (!entry.rect) continue;
        // Restoring before the shown test also resets hidden entries, and keeps shifts from adding
        // up frame after frame.
        entry.rect->anchoredPosition = entry.builtAt;
        entry.rect->sizeDelta = entry.builtSize;
        entry.rect->transform()->SetLocalScale(entry.builtScale);
        if (Shown(entry.rect)) Place(entry, size, middle);
    }
}

// The layout runs every frame, so a rectangle is worked out again only after it was changed.
void HudPanelLayout::Place(Entry& entry, Vector2 canvas, const Rect& middle) {
    RectTransform* rect = entry.rect.get();
    const float room = canvas.x - 2 * Gap;
    if (entry.hint) rect->sizeDelta.x = std::min(entry.builtSize.x, room);
    Rect r = rect->GetWorldRect();
    if (r.width > room) {
        // On a 1920 canvas room is 1900, so a panel 2000 wide is scaled by 0.95; the rectangle is
        // read again because its edges moved.
        rect->transform()->SetLocalScale(entry.builtScale * (room / r.width));
        r = rect->GetWorldRect();
    }
    // Inside the screen from side to side.
    if (r.x < Gap) {
        rect->anchoredPosition.x += Gap - r.x;
        r = rect->GetWorldRect();
    } else if (r.x + r.width > canvas.x - Gap) {
        rect->anchoredPosition.x -= r.x + r.width - (canvas.x - Gap);
        r = rect->GetWorldRect();
    }
    // Each move clears one obstacle for good, so as many rounds as there are obstacles settle it.
    const size_t obstacles = taken_.size() + (entry.hint ? 1 : 0);
    for (size_t round = 0; round <= obstacles; ++round) {
        // The pointer may lead into taken_, so that list must not grow until the loop is done.
        const Rect* hit = FirstObstacle(r, entry.hint ? &middle : nullptr);
        if (!hit) break;
        // Y grows upwards. Sliding down, a panel spanning 1000 to 1050 that hits an obstacle
        // starting at 1020 moves by 1020 - 10 - 1050 = -40, leaving its top at 1010, one Gap
        // below.
        rect->anchoredPosition.y +=
            entry.slide == Slide::Down ? hit->y - Gap - (r.y + r.height) : hit->y + hit->height + Gap - r.y;
        r = rect->GetWorldRect();
    }
    taken_.push_back(r);
}

// The panels placed before come first, then the middle (for hints).
const Rect* HudPanelLayout::FirstObstacle(const Rect& r, const Rect* middle) const {
    for (const Rect& o : taken_)
        if (Overlap(r, o, 0)) return &o;
    return middle && Overlap(r, *middle, 0) ? middle : nullptr;
}

std::vector<std::pair<std::string, Rect>> HudPanelLayout::ShownRects() const {
    std::vector<std::pair<std::string, Rect>> out;
    for (const Entry& entry : entries_)
        if (Shown(entry.rect)) out.emplace_back(entry.rect->gameObject()->name, entry.rect->GetWorldRect());
    return out;
}

}  // namespace stel

/*
 * Follows one pointer press from down through move to up and routes it to widgets, alongside the
 * wheel and the keyboard. PointerDown raycasts once and remembers the handlers found there; later
 * moves go to those, and only the release raycasts again to decide between click and drop. An open
 * drop-down list diverts the press and the wheel before any raycast. ResetPointer ends a press and
 * must run after the calls that still need its state.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <optional>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ClickHandler.h"
#include "engine/ui/DragHandler.h"
#include "engine/ui/DropHandler.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PressHandler.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollHandler.h"

namespace stel {

namespace {

// No first rectangle means no clipping yet. Rectangles that do not overlap give a size of 0
// instead of a negative one: edges 50 and 30 collapse to width 0 at 50.
std::optional<Rect> Intersect(const std::optional<Rect>& a, const Rect& b) {
    if (!a) return b;
    Vector2 lo{std::max(a->x, b.x), std::max(a->y, b.y)};
    Vector2 hi{std::min(a->max().x, b.max().x), std::min(a->max().y, b.max().y)};
    return Rect::MinMax(lo, {std::max(lo.x, hi.x), std::max(lo.y, hi.y)});
}

// Collects the graphics under point in drawing order (bottom first).
void CollectHits(const GameObject* go, std::optional<Rect> clip, Vector2 point, std::vector<Graphic*>& out) {
    if (!go->activeInHierarchy()) return;
    if (auto* rt = go->GetComponent<RectTransform>()) {
        Rect r = rt->GetWorldRect();
        auto* mask = go->GetComponent<RectMask2D>();
        // The mask also clips graphics on its own object. Since clip is passed by value, the
        // narrowing reaches descendants but not siblings.
        if (mask && mask->enabled()) clip = Intersect(clip, r);
        bool visible = r.Contains(point) && (!clip || clip->Contains(point));
        if (visible && CanvasGroup::AllowsRaycasts(go))
            for (Graphic* g : go->GetComponents<Graphic>())
                if (g->enabled() && g->raycastTarget) out.push_back(g);
    }
    // Children are visited even when the parent was missed, because they may extend beyond its
    // rectangle.
    for (Transform* child : go->transform()->children())
        CollectHits(child->gameObject(), clip, point, out);
}

// The nearest enabled component at or above go that handles this kind of input.
template <typename Handler>
Component* FindHandler(const GameObject* go) {
    for (const Transform* t = go ? go->transform() : nullptr; t; t = t->parent())
        for (auto& c : t->gameObject()->components()) {
            // A component that is not a Behaviour has no enabled state to check, so it qualifies
            // by its type alone.
            auto* b = dynamic_cast<Behaviour*>(c.get());
            if (dynamic_cast<Handler*>(c.get()) && (!b || b->isActiveAndEnabled())) return c.get();
        }
    return nullptr;
}

template <typename Handler>
Handler* As(const Ref<Component>& c) {
    return dynamic_cast<Handler*>(c.get());
}

}  // namespace

EventSystem& EventSystem::current() {
    return Engine::Get().GetSystem<EventSystem>();
}

std::vector<EventSystem::Hit> EventSystem::RaycastAll(Vector2 screen) const {
    std::vector<Hit> hits;
    std::vector<Canvas*> canvases = Canvas::RootCanvasesInDrawOrder();
    // Canvases and graphics both come bottom first, so both are walked backwards to put the
    // top-most hit first.
    for (auto c = canvases.rbegin(); c != canvases.rend(); ++c) {
        Canvas* canvas = *c;
        Vector2 point = canvas->ScreenToCanvas(screen);
        std::vector<Graphic*> found;
        CollectHits(canvas->gameObject(), std::nullopt, point, found);
        for (auto it = found.rbegin(); it != found.rend(); ++it)
            hits.push_back({*it, canvas, point});
    }
    return hits;
}

EventSystem::Hit EventSystem::Raycast(Vector2 screen) const {
    std::vector<Hit> hits = RaycastAll(screen);
    return hits.empty() ? Hit{} : hits.front();
}

Component* EventSystem::ClickHandlerAt(Vector2 screen) const {
    Hit hit = Raycast(screen);
    return FindHandler<ClickHandler>(hit.graphic ? hit.graphic->gameObject() : nullptr);
}

InputField* EventSystem::focused() const {
    return focused_.get();
}

void EventSystem::SetFocus(InputField* field) {
    InputField* previous = focused_.get();
    if (previous == field) return;
    // Changed before onEndEdit is raised, so a listener asking for the focus already sees the new
    // holder.
    focused_ = field;
    if (previous) previous->onEndEdit.Invoke(previous->text());
}

Dropdown* EventSystem::openDropdown() const {
    return open_.get();
}

void EventSystem::SetOpenDropdown(Dropdown* dropdown) {
    open_ = dropdown;
}

// Uses the canvas the press began on, even once the pointer is over another, so a drag's points
// stay in one unit system. Without a canvas, pixels pass through unchanged.
Vector2 EventSystem::PressCanvasPoint(Vector2 screen) const {
    return pressCanvas_ ? pressCanvas_->ScreenToCanvas(screen) : screen;
}

void EventSystem::PointerDown(Vector2 screen) {
    // A press that never saw its release ends here, so no drag stays open.
    if (auto* d = As<DragHandler>(drag_); dragging_ && d) d->OnEndDrag(PressCanvasPoint(downScreen_));
    // Follows the OnEndDrag above, which still needs drag_ and pressCanvas_.
    ResetPointer();
    down_ = true;
    downScreen_ = screen;
    // With a list open, the widgets underneath get no press, and the text focus stays where it is.
    if (open_) {
        closingList_ = true;
        pressCanvas_ = Canvas::RootOf(open_->gameObject());
        listPointer_ = PressCanvasPoint(screen);
        return;
    }
    Hit hit = Raycast(screen);
    GameObject* go = hit.graphic ? hit.graphic->gameObject() : nullptr;
    // A click, a drag and a hold are looked up separately, so one press can involve different
    // objects, such as a button and the scrolling area around it.
    pressCanvas_ = hit.canvas;
    press_ = FindHandler<ClickHandler>(go);
    drag_ = FindHandler<DragHandler>(go);
    held_ = FindHandler<PressHandler>(go);
    dropAtPress_ = FindHandler<DropHandler>(go);
    if (auto* h = As<PressHandler>(held_)) h->OnPointerDown();
    // A press whose click handler is the focused field itself keeps the focus; any other press
    // ends the edit.
    if (focused_ && focused_.get() != press_.get()) focused_->DeactivateInputField();
    if (auto* d = As<DragHandler>(drag_); d && d->dragsOnPress()) BeginDrag();
}

void EventSystem::BeginDrag() {
    dragging_ = true;
    // A drag taken by another widget cancels the click. A widget that handles both can still be
    // clicked on release.
    if (press_.get() != drag_.get()) press_ = nullptr;
    // Starts from the press point rather than the current one, so the distance covered before the
    // threshold is not lost. Callers make sure that drag_ is set.
    As<DragHandler>(drag_)->OnBeginDrag(PressCanvasPoint(downScreen_));
}

void EventSystem::PointerMove(Vector2 screen) {
    if (!down_) return;
    if (closingList_) return DragList(screen);
    // With a threshold of 10, a move of (6, 8) has length 10 and starts the drag; the line below
    // then reports the current point in the same call.
    if (!dragging_ && drag_ && (screen - downScreen_).magnitude() >= pixelDragThreshold) BeginDrag();
    if (auto* d = As<DragHandler>(drag_); dragging_ && d) d->OnDrag(PressCanvasPoint(screen));
}

void EventSystem::PointerUp(Vector2 screen) {
    if (!down_) return;
    if (!closingList_)
        Release(screen);
    else if (!draggingList_)  // a drag only scrolled the list, which stays open
        CloseList(screen);
    // Comes last, so a held widget gets OnPointerUp after its OnPointerClick.
    ResetPointer();
}

void EventSystem::Release(Vector2 screen) {
    // The drag ends before the raycast, so the hit test sees whatever the handler moved in
    // OnEndDrag.
    if (auto* d = As<DragHandler>(drag_); dragging_ && d) d->OnEndDrag(PressCanvasPoint(screen));
    Hit hit = Raycast(screen);
    GameObject* over = hit.graphic ? hit.graphic->gameObject() : nullptr;
    Component* released = FindHandler<ClickHandler>(over);
    // Handlers are compared, not graphics: pressing a button's label and releasing on its
    // background still clicks. After a drag took over, press_ is null and nothing is clicked.
    if (auto* c = As<ClickHandler>(press_); c && released == press_.get()) c->OnPointerClick();
    // Let go over a drop target that the press did not start on.
    Component* drop = FindHandler<DropHandler>(over);
    if (auto* d = dynamic_cast<DropHandler*>(drop); d && drop != dropAtPress_.get()) d->OnDrop();
}

// While a drop-down list is open it takes the whole press: a press and release on one row chooses it,
// anything else only closes the list.
void EventSystem::CloseList(Vector2 screen) {
    Dropdown* d = open_.get();
    if (!d) return;
    int row = d->OptionAt(PressCanvasPoint(screen));
    // Requiring row >= 0 keeps two misses, both -1, from counting as the same row.
    bool sameRow = row >= 0 && row == d->OptionAt(PressCanvasPoint(downScreen_));
    // The list closes before the value is set, so onValueChanged listeners find it closed and may
    // open another.
    d->Hide();
    if (sameRow) d->SetValue(row);
}

// A press begun on the open list and moved past the drag threshold scrolls it with the pointer.
void EventSystem::DragList(Vector2 screen) {
    Dropdown* d = open_.get();
    if (!d) return;
    const Vector2 point = PressCanvasPoint(screen);
    if (!draggingList_) {
        // Until both conditions hold, listPointer_ stays at the press point, so the first scroll
        // covers the whole distance moved.
        if ((screen - downScreen_).magnitude() < pixelDragThreshold ||
            !d->ListRect().Contains(PressCanvasPoint(downScreen_)))
            return;
        draggingList_ = true;
    }
    // Rows follow the pointer: moving up 80 units with rows 40 high scrolls 2 rows towards the
    // last.
    d->ScrollRows((point.y - listPointer_.y) / d->RowHeight());
    listPointer_ = point;
}

void EventSystem::Scroll(Vector2 screen, Vector2 delta) {
    if (Dropdown* d = open_.get()) {
        // The sign flips because positive rows lead towards the last option: a delta.y of -1 at 2
        // rows per step scrolls 2 rows on.
        d->ScrollRows(-delta.y * listRowsPerWheelStep);
        return;
    }
    Hit hit = Raycast(screen);
    Component* c = FindHandler<ScrollHandler>(hit.graphic ? hit.graphic->gameObject() : nullptr);
    if (auto* s = dynamic_cast<ScrollHandler*>(c)) s->OnScroll(delta);
}

void EventSystem::TextInput(const std::string& utf8) {
    if (focused_) focused_->ProcessText(utf8);
}

void EventSystem::KeyDown(EditKey key) {
    if (focused_) focused_->ProcessKey(key);
}

// The references are cleared directly instead of through SetFocus, so a field that was disabled
// raises no onEndEdit.
void EventSystem::FrameStart() {
    // A field or list that went away while in use lets go of the input.
    if (focused_ && !focused_->isActiveAndEnabled()) focused_ = nullptr;
    if (open_ && !open_->isActiveAndEnabled()) open_ = nullptr;
}

void EventSystem::SceneUnloading() {
    focused_ = nullptr;
    open_ = nullptr;
    ResetPointer();
}

void EventSystem::ResetPointer() {
    // The held widget is told before its reference is dropped. No OnEndDrag is sent from here;
    // PointerDown and Release send it beforehand.
    if (auto* h = As<PressHandler>(held_)) h->OnPointerUp();
    held_ = nullptr;
    down_ = dragging_ = false;
    pressCanvas_ = nullptr;
    press_ = drag_ = dropAtPress_ = nullptr;
    closingList_ = draggingList_ = false;
}

}  // namespace stel

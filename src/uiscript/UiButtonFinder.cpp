/*
 * Searches the canvases for what a script names, in two separate ways. Find walks the selectables
 * from the top down and lets the event system decide whether a press on the centre would arrive.
 * The label functions instead flatten every canvas into one list in drawing order and drop texts
 * that a later opaque image covers. Both work in screen pixels, so canvas rectangles are
 * multiplied by the canvas's scale factor before any comparison.
 */
#include "uiscript/UiButtonFinder.h"

#include <algorithm>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ClickHandler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "uiscript/UiText.h"

namespace stel {

namespace {

bool Visible(const Behaviour& b) {
    // A control inside a group faded to zero is still active and enabled, so the group's alpha is
    // tested as well.
    return b.isActiveAndEnabled() && CanvasGroup::EffectiveAlpha(b.gameObject()) > 0.0f;
}

std::vector<Text*> VisibleTexts(const GameObject& root) {
    std::vector<Text*> out;
    for (Text* t : root.GetComponentsInChildren<Text>())
        if (Visible(*t) && t->color.a > 0.0f && !UiText::Shown(*t).empty()) out.push_back(t);
    return out;
}

bool Answers(const Selectable& button, const std::string& text) {
    // The object name is tried first and needs no caption, so a button showing only a picture can
    // still be named. Otherwise one matching caption among several is enough.
    if (UiText::Same(button.gameObject()->name, text)) return true;
    std::vector<Text*> captions = VisibleTexts(*button.gameObject());
    return std::any_of(captions.begin(), captions.end(),
                       [&](Text* t) { return UiText::Same(UiText::Shown(*t), text); });
}

// A picture this opaque hides the labels drawn before it; a dimming veil does not.
constexpr float kOpaque = 0.9f;

// One graphic with its place and strength on screen. Its position in the list is its drawing
// order, so a later entry lies above an earlier one.
struct Drawn {
    Graphic* graphic;
    Rect screen;  // pixels from the lower left
    float alpha;
};

Rect ToScreen(const Rect& r, float scale) {
    return {r.x * scale, r.y * scale, r.width * scale, r.height * scale};
}

// Every graphic that is drawn, in drawing order over all canvases; one whose centre a mask (the
// viewport of a scroll view) cuts away is not.
void CollectDrawn(const GameObject* go, float scale, std::optional<Rect> clip, std::vector<Drawn>& out) {
    // An inactive object ends the walk here, which leaves out its whole subtree.
    if (!go->activeInHierarchy()) return;
    if (auto* rt = go->GetComponent<RectTransform>()) {
        Rect screen = ToScreen(rt->GetWorldRect(), scale);
        // Nested masks intersect: a viewport from x 100 to 400 inside one from 0 to 300 leaves 100
        // to 300. clip is passed by value, so the narrowing reaches this object and its
        // descendants but not its siblings.
        if (auto* mask = go->GetComponent<RectMask2D>(); mask && mask->enabled())
            clip = clip ? Rect::MinMax({std::max(clip->x, screen.x), std::max(clip->y, screen.y)},
                                       {std::min(clip->max().x, screen.max().x),
                                        std::min(clip->max().y, screen.max().y)})
                        : screen;
        // Group and graphic alpha multiply: an opaque picture in a group at 0.5 counts as 0.5,
        // which is below kOpaque and so hides nothing.
        float groupAlpha = CanvasGroup::EffectiveAlpha(go);
        bool inside = !clip || clip->Contains(screen.center());
        for (Graphic* g : go->GetComponents<Graphic>())
            if (inside && g->enabled() && groupAlpha * g->color.a > 0.0f)
                out.push_back({g, screen, groupAlpha * g->color.a});
    }
    // Children come after their parent's graphics, which keeps the list in drawing order. An
    // object without a RectTransform adds nothing itself, but its children are still visited.
    for (Transform* child : go->transform()->children())
        CollectDrawn(child->gameObject(), scale, clip, out);
}

bool Hides(const Drawn& above, const Drawn& label) {
    // Only the label's centre counts, so an image over one end of it does not hide it. An image
    // that is a descendant of the label is taken as part of it and never hides it.
    return dynamic_cast<Image*>(above.graphic) && above.alpha >= kOpaque &&
           above.screen.Contains(label.screen.center()) &&
           !above.graphic->transform()->IsChildOf(label.graphic->transform());
}

// The labels with text that a player can see: drawn, and not under an opaque picture drawn after them.
std::vector<Text*> LabelsInSight() {
    std::vector<Drawn> drawn;
    for (Canvas* canvas : Canvas::RootCanvasesInDrawOrder())
        CollectDrawn(canvas->gameObject(), canvas->scaleFactor(), std::nullopt, drawn);
    std::vector<Text*> labels;
    for (size_t i = 0; i < drawn.size(); ++i) {
        auto* text = dynamic_cast<Text*>(drawn[i].graphic);
        if (!text || UiText::Shown(*text).empty()) continue;
        // The search starts one past the label, since only what is drawn later can cover it.
        // Entries from other canvases are in the same list, so a dialog on a higher canvas hides
        // labels on a lower one.
        bool hidden = std::any_of(drawn.begin() + static_cast<long>(i) + 1, drawn.end(),
                                  [&](const Drawn& above) { return Hides(above, drawn[i]); });
        if (!hidden) labels.push_back(text);
    }
    return labels;
}

Vector2 ScreenCentre(const Selectable& button, const Canvas& canvas) {
    auto* rt = button.GetComponent<RectTransform>();
    // Without a RectTransform the centre falls back to the origin, the lower left corner of the
    // screen.
    Vector2 centre = rt ? rt->GetWorldRect().center() : Vector2{};
    return centre * canvas.scaleFactor();
}

}  // namespace

UiButtonFinder::Result UiButtonFinder::Find(const std::string& text) {
    // This refusal stands only if no candidate matches. A later refusal overwrites an earlier one,
    // so the message describes the lowest matching button that was looked at.
    Result result{nullptr, {}, "no visible button"};
    std::vector<Canvas*> canvases = Canvas::RootCanvasesInDrawOrder();
    // Top-most first: later canvases, and later objects inside one, are drawn above.
    for (auto c = canvases.rbegin(); c != canvases.rend(); ++c) {
        std::vector<Selectable*> buttons = (*c)->gameObject()->GetComponentsInChildren<Selectable>();
        for (auto b = buttons.rbegin(); b != buttons.rend(); ++b) {
            Selectable* button = *b;
            // Selectables that take no clicks are passed over without touching the refusal, as are
            // hidden ones and those with another label.
            if (!dynamic_cast<ClickHandler*>(button) || !Visible(*button) || !Answers(*button, text))
                continue;
            // A refused match does not end the search: another button with the same label, lower
            // down or on another canvas, may still be pressable.
            if (!button->AcceptsInput()) {
                result.refusal = "the button is not interactable";
                continue;
            }
            Vector2 screen = ScreenCentre(*button, **c);
            // The click has to resolve to this very button; anything else at its centre, or
            // nothing at all, counts as covered.
            if (EventSystem::current().ClickHandlerAt(screen) != button) {
                result.refusal = "the button is covered";
                continue;
            }
            return {button, screen, {}};
        }
    }
    return result;
}

std::vector<std::string> UiButtonFinder::VisibleLabels() {
    std::vector<std::string> labels;
    // The first appearance of a caption keeps its place, so the result follows drawing order.
    for (Text* t : LabelsInSight())
        if (std::string shown = UiText::Shown(*t);
            std::find(labels.begin(), labels.end(), shown) == labels.end())
            labels.push_back(shown);
    return labels;
}

bool UiButtonFinder::LabelShown(const std::string& text) {
    // Each label is tested by itself, so a phrase split over two labels is not found.
    std::vector<std::string> labels = VisibleLabels();
    return std::any_of(labels.begin(), labels.end(),
                       [&](const std::string& l) { return UiText::Contains(l, text); });
}

}  // namespace stel

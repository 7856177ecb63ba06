#include "uiscript/UiButtonFinder.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ClickHandler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "uiscript/UiText.h"

namespace stel {

namespace {

bool Visible(const Behaviour& b) {
    return b.isActiveAndEnabled() && CanvasGroup::EffectiveAlpha(b.gameObject()) > 0.0f;
}

std::vector<Text*> VisibleTexts(const GameObject& root) {
    std::vector<Text*> out;
    for (Text* t : root.GetComponentsInChildren<Text>())
        if (Visible(*t) && t->color.a > 0.0f && !UiText::Shown(*t).empty()) out.push_back(t);
    return out;
}

bool Answers(const Selectable& button, const std::string& text) {
    if (UiText::Same(button.gameObject()->name, text)) return true;
    std::vector<Text*> captions = VisibleTexts(*button.gameObject());
    return std::any_of(captions.begin(), captions.end(),
                       [&](Text* t) { return UiText::Same(UiText::Shown(*t), text); });
}

Vector2 ScreenCentre(const Selectable& button, const Canvas& canvas) {
    auto* rt = button.GetComponent<RectTransform>();
    Vector2 centre = rt ? rt->GetWorldRect().center() : Vector2{};
    return centre * canvas.scaleFactor();
}

}  // namespace

UiButtonFinder::Result UiButtonFinder::Find(const std::string& text) {
    Result result{nullptr, {}, "no visible button"};
    std::vector<Canvas*> canvases = Canvas::RootCanvasesInDrawOrder();
    // Top-most first: later canvases, and later objects inside one, are drawn above.
    for (auto c = canvases.rbegin(); c != canvases.rend(); ++c) {
        std::vector<Selectable*> buttons = (*c)->gameObject()->GetComponentsInChildren<Selectable>();
        for (auto b = buttons.rbegin(); b != buttons.rend(); ++b) {
            Selectable* button = *b;
            if (!dynamic_cast<ClickHandler*>(button) || !Visible(*button) || !Answers(*button, text))
                continue;
            if (!button->AcceptsInput()) {
                result.refusal = "the button is not interactable";
                continue;
            }
            Vector2 screen = ScreenCentre(*button, **c);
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
    for (Canvas* canvas : Canvas::RootCanvasesInDrawOrder())
        for (Text* t : VisibleTexts(*canvas->gameObject()))
            if (std::string shown = UiText::Shown(*t);
                std::find(labels.begin(), labels.end(), shown) == labels.end())
                labels.push_back(shown);
    return labels;
}

bool UiButtonFinder::LabelShown(const std::string& text) {
    std::vector<std::string> labels = VisibleLabels();
    return std::any_of(labels.begin(), labels.end(),
                       [&](const std::string& l) { return UiText::Contains(l, text); });
}

}  // namespace stel

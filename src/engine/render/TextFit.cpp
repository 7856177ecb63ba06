/*
 * Measures a label by laying its text out in the style the renderer uses and comparing the result
 * with its box; Overflowing asks this of the labels under a root.
 */
#include "engine/render/TextFit.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace stel {

namespace {
constexpr float kSlack = 0.5f;  // canvas units: rounding, not spilling
}  // namespace

// Label sizes grow with the label's scale, like its rectangle.
TextStyle TextFit::StyleOf(const Text& text, float pixelsPerUnit) {
    const auto* rt = text.GetComponent<RectTransform>();
    TextStyle style;
    // The size is at least 1 and the scale at least 0.001, so the result stays above zero: size 20
    // at scale 1.5 gives 30.
    style.fontSize =
        static_cast<float>(std::max(text.fontSize, 1)) * (rt ? std::max(rt->worldScale().y, 1e-3f) : 1.0f);
    style.color = text.color;
    style.alignment = text.alignment;
    style.richText = text.supportRichText;
    style.pixelsPerUnit = pixelsPerUnit;
    return style;
}

bool TextFit::Fits(const Text& text, float pixelsPerUnit) {
    const auto* rt = text.GetComponent<RectTransform>();
    // With no box or no text there is nothing to spill.
    if (!rt || text.text.empty()) return true;
    const Rect box = rt->GetWorldRect();
    const TextLayout layout = TextLayout::Build(text.text, box.size(), StyleOf(text, pixelsPerUnit));
    return layout.width <= box.width + kSlack && layout.height <= box.height + kSlack;
}

std::vector<const Text*> TextFit::Overflowing(const GameObject& root, float pixelsPerUnit) {
    std::vector<const Text*> spilling;
    for (const Text* text : root.GetComponentsInChildren<Text>())
        if (text->isActiveAndEnabled() && !Fits(*text, pixelsPerUnit)) spilling.push_back(text);
    return spilling;
}

}  // namespace stel

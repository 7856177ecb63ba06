#include "engine/render/TextFit.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace stel {

namespace {
constexpr float kSlack = 0.5f;  // canvas units: rounding, not spilling

bool LaidOutWithin(const std::string& text, Rect box, const TextStyle& style) {
    const TextLayout layout = TextLayout::Build(text, box.size(), style);
    return layout.width <= box.width + kSlack && layout.height <= box.height + kSlack;
}
}  // namespace

// Label sizes grow with the label's scale, like its rectangle; a best-fit label steps down a tenth at a
// time until its text fits.
TextStyle TextFit::StyleOf(const Text& text, float pixelsPerUnit) {
    const auto* rt = text.GetComponent<RectTransform>();
    const float scale = rt ? std::max(rt->worldScale().y, 1e-3f) : 1.0f;
    TextStyle style;
    style.fontSize = static_cast<float>(std::max(text.fontSize, 1)) * scale;
    style.color = text.color;
    style.alignment = text.alignment;
    style.richText = text.supportRichText;
    style.pixelsPerUnit = pixelsPerUnit;
    if (!text.resizeTextForBestFit || !rt || text.text.empty()) return style;
    const float smallest = static_cast<float>(std::clamp(text.resizeTextMinSize, 1, text.fontSize)) * scale;
    const Rect box = rt->GetWorldRect();
    while (style.fontSize > smallest && !LaidOutWithin(text.text, box, style))
        style.fontSize = std::max(smallest, style.fontSize * 0.9f);
    return style;
}

bool TextFit::Fits(const Text& text, float pixelsPerUnit) {
    const auto* rt = text.GetComponent<RectTransform>();
    if (!rt || text.text.empty()) return true;
    return LaidOutWithin(text.text, rt->GetWorldRect(), StyleOf(text, pixelsPerUnit));
}

std::vector<const Text*> TextFit::Overflowing(const GameObject& root, float pixelsPerUnit) {
    std::vector<const Text*> spilling;
    for (const Text* text : root.GetComponentsInChildren<Text>())
        if (text->isActiveAndEnabled() && !Fits(*text, pixelsPerUnit)) spilling.push_back(text);
    return spilling;
}

}  // namespace stel

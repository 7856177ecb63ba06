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

// Whether a word of the text is wider than the box, so that the layout breaks it across lines.
bool BreaksAWord(const std::string& text, Rect box, TextStyle style) {
    style.wrap = false;
    const std::string plain = style.richText ? TextLayout::StripTags(text) : text;
    for (std::size_t from = 0; from < plain.size();) {
        const std::size_t to = std::min(plain.find_first_of(" \n", from), plain.size());
        if (to > from &&
            TextLayout::Build(plain.substr(from, to - from), box.size(), style).width > box.width + kSlack)
            return true;
        from = to + 1;
    }
    return false;
}
}  // namespace

// Label sizes grow with the label's scale, like its rectangle; a best-fit label steps down a tenth at a
// time until its text fits with no word broken across lines (a name shows whole on one line).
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
    while (style.fontSize > smallest &&
           (!LaidOutWithin(text.text, box, style) || BreaksAWord(text.text, box, style)))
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

/*
 * Keeps the chosen index, mirrors it on the caption and works out where the rows of the open list
 * lie. Whether the list is open is not stored here: the event system holds the one open dropdown,
 * and Show, Hide and isExpanded go through it. On release the event system asks OptionAt for the
 * row and passes it to SetValue.
 */
#include "engine/ui/Dropdown.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace stel {

// An index of 7 among three options becomes 2, and an empty list gives 0. The caption is refreshed
// even when the value stays the same, and listeners run last, so they see the new value and
// caption.
void Dropdown::Set(int index, bool notify) {
    int clamped = options.empty() ? 0 : std::clamp(index, 0, static_cast<int>(options.size()) - 1);
    bool changed = clamped != value_;
    value_ = clamped;
    RefreshShownValue();
    if (notify && changed) onValueChanged.Invoke(value_);
}

void Dropdown::RefreshShownValue() {
    // Options can be replaced from outside, so the kept index may lie past their end; the caption
    // is then emptied.
    bool has = value_ >= 0 && value_ < static_cast<int>(options.size());
    if (captionText) captionText->text = has ? options[value_].text : std::string();
    if (captionImage) {
        captionImage->sprite = has ? options[value_].image : nullptr;
        // An option without a picture turns the image off.
        captionImage->SetEnabled(captionImage->sprite != nullptr);
    }
}

void Dropdown::AddOptions(const std::vector<OptionData>& more) {
    options.insert(options.end(), more.begin(), more.end());
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const std::string& t : texts)
        options.push_back({t, nullptr});
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<SpritePtr>& pictures) {
    for (const SpritePtr& p : pictures)
        options.push_back({std::string(), p});
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    options.clear();
    value_ = 0;
    RefreshShownValue();
}

bool Dropdown::isExpanded() const {
    auto* events = Engine::Exists() ? Engine::Get().FindSystem<EventSystem>() : nullptr;
    return events && events->openDropdown() == this;
}

void Dropdown::Show() {
    if (AcceptsInput() && !options.empty() && Engine::Exists())
        Engine::Get().GetSystem<EventSystem>().SetOpenDropdown(this);
}

void Dropdown::Hide() {
    // The check keeps one dropdown from closing another's list, and also ensures that an engine
    // exists before it is used.
    if (isExpanded()) Engine::Get().GetSystem<EventSystem>().SetOpenDropdown(nullptr);
}

Rect Dropdown::OptionRect(int i) const {
    auto* rt = GetComponent<RectTransform>();
    if (!rt) return {};
    Rect caption = rt->GetWorldRect();
    float h = itemHeight > 0 ? itemHeight : caption.height;
    // With y up, rows hang below the caption: for a caption at y 100 and rows 30 high, row 0
    // starts at y 70 and row 1 at 40.
    return {caption.x, caption.y - h * static_cast<float>(i + 1), caption.width, h};
}

int Dropdown::OptionAt(Vector2 point) const {
    for (int i = 0; i < static_cast<int>(options.size()); ++i)
        if (OptionRect(i).Contains(point)) return i;
    return -1;
}

}  // namespace stel

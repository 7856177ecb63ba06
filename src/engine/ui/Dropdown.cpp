/*
 * Keeps a chosen index and a scroll position, and computes from them and the caption's rectangle
 * where the open list and its rows lie. Nothing about the layout is stored: Place picks side and
 * row count anew on each call, and ListRect, OptionRect and MaxScroll build on it. Whether the
 * list is open is known only to the EventSystem, which also feeds it presses and scrolling.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace stel {

// With no options the index becomes 0. After ClearChoice the value is -1, so even choosing row 0
// counts as a change. The caption is refreshed regardless, and before listeners run.
void Dropdown::Set(int index, bool notify) {
    int clamped = options.empty() ? 0 : std::clamp(index, 0, static_cast<int>(options.size()) - 1);
    bool changed = clamped != value_;
    value_ = clamped;
    RefreshShownValue();
    if (notify && changed) onValueChanged.Invoke(value_);
}

void Dropdown::RefreshShownValue() {
    if (value_ < 0) return;  // no option is the choice: the caption keeps the last one
    bool has = value_ >= 0 && value_ < static_cast<int>(options.size());
    if (captionText) captionText->text = has ? options[value_].text : std::string();
    if (captionImage) {
        captionImage->sprite = has ? options[value_].image : nullptr;
        // Without a picture the image is disabled rather than left showing an empty sprite.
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
    // Must precede the refresh: with -1 still set, RefreshShownValue would return early and leave
    // the old caption.
    value_ = 0;
    RefreshShownValue();
}

bool Dropdown::isExpanded() const {
    auto* events = Engine::Exists() ? Engine::Get().FindSystem<EventSystem>() : nullptr;
    return events && events->openDropdown() == this;
}

void Dropdown::Show() {
    if (!AcceptsInput() || options.empty() || !Engine::Exists()) return;
    const float rows = static_cast<float>(Place().rows);
    scroll_ = 0.0f;
    // Aims to put the chosen row in the middle. With 10 options, 5 visible rows and value 6, the
    // offset is 6 - 2 = 4, showing rows 4 to 8; near the ends ScrollRows clamps it.
    ScrollRows(static_cast<float>(std::max(value_, 0)) - (rows - 1.0f) / 2.0f);
    Engine::Get().GetSystem<EventSystem>().SetOpenDropdown(this);
}

void Dropdown::Hide() {
    // The check keeps this call from closing another dropdown's list.
    if (isExpanded()) Engine::Get().GetSystem<EventSystem>().SetOpenDropdown(nullptr);
}

float Dropdown::RowHeight() const {
    auto* rt = GetComponent<RectTransform>();
    if (itemHeight > 0) return itemHeight;
    // The minimum of 1 keeps the divisions by the row height away from zero.
    return rt ? std::max(rt->GetWorldRect().height, 1.0f) : 1.0f;
}

// At least one row always shows; the side with more room takes the list when the whole of it does not
// fit under the caption.
Dropdown::Placement Dropdown::Place() const {
    auto* rt = GetComponent<RectTransform>();
    const Canvas* canvas = rt ? rt->rootCanvas() : nullptr;
    const int count = static_cast<int>(options.size());
    if (!rt || !canvas) return {count, true};
    const Rect caption = rt->GetWorldRect();
    const float h = RowHeight();
    // With y up, caption.y is the room beneath the caption. At y 100 and row height 30, 3 rows fit
    // under; if 5 options need showing and 31 rows fit over, the list opens above with 5 rows.
    const int under = static_cast<int>(std::floor(caption.y / h));
    const int over = static_cast<int>(std::floor((canvas->size().y - caption.max().y) / h));
    const bool below = under >= count || under >= over;
    return {std::clamp(below ? under : over, 1, std::max(count, 1)), below};
}

Rect Dropdown::ListRect() const {
    auto* rt = GetComponent<RectTransform>();
    if (!rt) return {};
    const Rect caption = rt->GetWorldRect();
    const Placement place = Place();
    const float height =
        RowHeight() * static_cast<float>(std::min(place.rows, static_cast<int>(options.size())));
    return {caption.x, place.below ? caption.y - height : caption.max().y, caption.width, height};
}

Rect Dropdown::OptionRect(int i) const {
    const Rect list = ListRect();
    const float h = RowHeight();
    // Rows run downwards from the list's top edge. With the top at 400, height 40 and scroll 1,
    // row 1 starts at y 360 and fills the top slot, while row 0 lies above the list.
    return {list.x, list.max().y - h * (static_cast<float>(i + 1) - scroll_), list.width, h};
}

int Dropdown::OptionAt(Vector2 point) const {
    // Checked first because rows scrolled out of view still have rectangles, outside the list.
    if (!ListRect().Contains(point)) return -1;
    for (int i = 0; i < static_cast<int>(options.size()); ++i)
        if (OptionRect(i).Contains(point)) return i;
    return -1;
}

float Dropdown::MaxScroll() const {
    return static_cast<float>(std::max(0, static_cast<int>(options.size()) - Place().rows));
}

void Dropdown::ScrollRows(float rows) {
    scroll_ = std::clamp(scroll_ + rows, 0.0f, MaxScroll());
}

}  // namespace stel

/*
 * Narrows a drop-down to the options containing the typed text, while keeping the full list and
 * the player's choice. shown_ maps each visible position to its full-list entry, and both index
 * methods read it.
 */
#include "frontend/DropdownFilter.h"

#include <algorithm>

#include "engine/ui/InputField.h"

namespace stel {

void DropdownFilter::Awake() {
    TakeOptions();
    if (inputField)
        inputField->onValueChanged.AddListener([this](const std::string& text) { FilterDropdown(text); });
}

void DropdownFilter::TakeOptions() {
    if (!dropdown) return;
    dropdownOptions = dropdown->options;
    shown_.resize(dropdownOptions.size());
    for (size_t i = 0; i < shown_.size(); ++i)
        shown_[i] = static_cast<int>(i);
}

void DropdownFilter::FilterDropdown(const std::string& input) {
    if (!dropdown) return;
    if (dropdownOptions.empty()) TakeOptions();
    // Translated before shown_ is cleared, while the position still has its old meaning. A
    // negative value leaves chosen_ as it was. With Peru, Poland, Spain and Spain chosen, typing
    // "P" hides entry 2, and clearing the text selects it again.
    if (dropdown->value() >= 0) chosen_ = FullIndexOf(dropdown->value());
    std::vector<Dropdown::OptionData> kept;
    shown_.clear();
    for (size_t i = 0; i < dropdownOptions.size(); ++i) {
        if (dropdownOptions[i].text.find(input) == std::string::npos) continue;
        kept.push_back(dropdownOptions[i]);
        shown_.push_back(static_cast<int>(i));
    }
    dropdown->options = std::move(kept);
    if (const int shownAt = ShownPositionOf(chosen_); shownAt >= 0)
        dropdown->SetValueWithoutNotify(shownAt);
    else
        dropdown->ClearChoice();
}

int DropdownFilter::FullIndexOf(int shownPosition) const {
    return shownPosition >= 0 && shownPosition < static_cast<int>(shown_.size()) ? shown_[shownPosition] : -1;
}

int DropdownFilter::ShownPositionOf(int fullIndex) const {
    auto it = std::find(shown_.begin(), shown_.end(), fullIndex);
    return it == shown_.end() ? -1 : static_cast<int>(it - shown_.begin());
}

}  // namespace stel

#pragma once
// Type-to-filter for a drop-down: the options whose text contains what was typed (case-sensitive), in
// the list's own order; an empty text brings them all back. It remembers which entry of the full list
// each shown option is, so a choice made in a filtered list still means the right entry, and keeps the
// choice through the filtering: the caption shows it, chosen again once it shows.
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/ui/Dropdown.h"

namespace stel {

class InputField;

class DropdownFilter : public MonoBehaviour {
public:
    Ref<InputField> inputField;
    Ref<Dropdown> dropdown;
    std::vector<Dropdown::OptionData> dropdownOptions;  // the full list

    void Awake() override;
    void FilterDropdown(const std::string& input);
    // Takes the drop-down's current options as the full list (after it was filled).
    void TakeOptions();
    // The full-list entry of a shown position, or -1.
    int FullIndexOf(int shownPosition) const;
    // Where a full-list entry is shown, or -1 when it is filtered out.
    int ShownPositionOf(int fullIndex) const;

private:
    std::vector<int> shown_;  // full-list entry of each shown position
    int chosen_ = -1;         // full-list entry of the choice
};

}  // namespace stel

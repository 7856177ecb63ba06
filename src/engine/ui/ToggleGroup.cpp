/*
 * Holds the member list that toggles join and leave themselves, and answers which are on.
 * References to destroyed toggles are skipped when read and dropped at the next Unregister.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace stel {

bool ToggleGroup::AnyTogglesOn() const {
    return !ActiveToggles().empty();
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on;
    for (const Ref<Toggle>& t : toggles_)
        if (t && t->isOn()) on.push_back(t.get());
    return on;
}

void ToggleGroup::NotifyToggleOn(Toggle* on) {
    // Walks a copy, because listeners called by SetIsOn may register or unregister toggles and
    // change toggles_ meanwhile.
    for (const Ref<Toggle>& t : std::vector<Ref<Toggle>>(toggles_))
        if (t && t.get() != on) t->SetIsOn(false);
}

void ToggleGroup::Register(Toggle* t) {
    if (std::find(toggles_.begin(), toggles_.end(), t) == toggles_.end()) toggles_.push_back(t);
}

void ToggleGroup::Unregister(Toggle* t) {
    std::erase_if(toggles_, [t](const Ref<Toggle>& r) { return !r || r.get() == t; });
}

}  // namespace stel

/*
 * Keeps a toggle's state, check mark and group membership consistent. Presses and code both reach
 * Set, where the group may turn other toggles off or refuse a switch-off before listeners hear of
 * it.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

namespace stel {

// A copied toggle joins the copy of its group (or the same group when the group was not copied).
Toggle::Toggle(const Toggle& other)
    : Selectable(other),
      ClickHandler(other),
      graphic(other.graphic),
      onValueChanged(other.onValueChanged),
      isOn_(other.isOn_),
      group_(other.group_) {
    if (group_) group_->Register(this);
}

Toggle::~Toggle() {
    if (group_) group_->Unregister(this);
}

ToggleGroup* Toggle::group() const {
    return group_.get();
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (group_) group_->Unregister(this);
    group_ = group;
    if (!group) return;
    group->Register(this);
    if (isOn_) group->NotifyToggleOn(this);
}

void Toggle::Click() {
    if (AcceptsInput()) SetIsOn(!isOn_);
}

void Toggle::Set(bool value, bool notify) {
    bool was = isOn_;
    // Stored before the group is told: the others, switched off in turn, ask AnyTogglesOn and must
    // find this one on, or they would turn themselves back on.
    isOn_ = value;
    if (group_ && group_->isActiveAndEnabled()) {
        if (isOn_)
            group_->NotifyToggleOn(this);
        else if (!group_->allowSwitchOff && !group_->AnyTogglesOn())
            isOn_ = true;
    }
    if (graphic) graphic->SetEnabled(isOn_);
    // A refused switch-off ends where it began, so it raises nothing.
    if (notify && isOn_ != was) onValueChanged.Invoke(isOn_);
}

}  // namespace stel

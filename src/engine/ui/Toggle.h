#pragma once
// An on/off switch, optionally one of an exclusive group.
#include "engine/core/Object.h"
#include "engine/ui/ClickHandler.h"
#include "engine/ui/Event.h"
#include "engine/ui/Selectable.h"

namespace stel {

class Graphic;
class ToggleGroup;

class Toggle : public Selectable, public ClickHandler {
public:
    Toggle() = default;
    Toggle(const Toggle& other);
    ~Toggle() override;

    // The check mark, shown while the toggle is on.
    Ref<Graphic> graphic;
    Event<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    // Raises onValueChanged when the state changes. In a group that allows no switch-off, the only toggle
    // on stays on.
    void SetIsOn(bool value) { Set(value, true); }
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }
    // The press a player makes: flips the state while the toggle takes input.
    void Click();
    void OnPointerClick() override { Click(); }

    ToggleGroup* group() const;
    void SetGroup(ToggleGroup* group);

private:
    void Set(bool value, bool notify);
    bool isOn_ = true;
    Ref<ToggleGroup> group_;
};

}  // namespace stel

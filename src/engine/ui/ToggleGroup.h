#pragma once
// Makes its toggles exclusive: turning one on turns the others off.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace stel {

class Toggle;

class ToggleGroup : public Behaviour {
public:
    // When false, the last toggle that is on cannot be turned off by a press.
    bool allowSwitchOff = false;

    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    // Turns every other member off, telling their listeners.
    void NotifyToggleOn(Toggle* on);

private:
    friend class Toggle;
    void Register(Toggle* t);
    void Unregister(Toggle* t);
    std::vector<Ref<Toggle>> toggles_;
};

}  // namespace stel

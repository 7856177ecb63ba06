#pragma once
#include "engine/core/Component.h"

namespace stel {

// A component that can be switched on and off; the engine only runs enabled ones.
class Behaviour : public Component {
public:
    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    bool isActiveAndEnabled() const;

private:
    bool enabled_ = true;
};

}  // namespace stel

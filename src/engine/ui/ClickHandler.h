#pragma once

namespace stel {

// A widget that reacts to a press and release on it (the event system calls it).
class ClickHandler {
public:
    virtual ~ClickHandler() = default;
    virtual void OnPointerClick() = 0;
};

}  // namespace stel

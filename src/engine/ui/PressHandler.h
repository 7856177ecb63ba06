#pragma once

namespace stel {

// A widget that reacts to the press itself and to its end, wherever the pointer is let go (hold-to-act
// buttons). The event system calls it.
class PressHandler {
public:
    virtual ~PressHandler() = default;
    virtual void OnPointerDown() = 0;
    virtual void OnPointerUp() = 0;
};

}  // namespace stel

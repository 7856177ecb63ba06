#pragma once

namespace stel {

// A widget that reacts to a press let go over it that began somewhere else: a finger that slides onto it
// and lifts. The event system calls it.
class DropHandler {
public:
    virtual ~DropHandler() = default;
    virtual void OnDrop() = 0;
};

}  // namespace stel

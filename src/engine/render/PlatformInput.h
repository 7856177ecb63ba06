#pragma once
// Hands window events to the UI and to the game's input. A press or touch that lands on a UI raycast
// target belongs to the UI until it is released, as in the reference engines; every other press goes to
// the game's virtual buttons and axes. Typing goes to a focused text field, and then not to the game,
// except the back key (Escape), which the game always gets.
#include <map>
#include <optional>

#include "engine/render/PlatformEvent.h"
#include "engine/render/UiDrawList.h"

namespace stel {

class PlatformInput {
public:
    void Handle(const PlatformEvent& e);
    // The pointer as the UI looks need it.
    UiPointer pointer() const { return pointer_; }

private:
    void MouseDown(const PlatformEvent& e);
    void MouseUp(const PlatformEvent& e);
    void Key(const PlatformEvent& e, bool pressed);
    void Finger(const PlatformEvent& e);
    bool OverUi(Vector2 position) const;
    int FingerId(long long finger);

    UiPointer pointer_;
    bool uiHasMouse_ = false;
    std::optional<long long> primaryFinger_;  // the first finger down also points for the UI
    bool uiHasPrimary_ = false;
    std::map<long long, int> fingerIds_;
};

}  // namespace stel

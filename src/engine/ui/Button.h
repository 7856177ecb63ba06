#pragma once
#include "engine/ui/ClickHandler.h"
#include "engine/ui/Event.h"
#include "engine/ui/Selectable.h"

namespace stel {

class Button : public Selectable, public ClickHandler {
public:
    Event<> onClick;

    // The press a player makes: raises onClick only while the button takes input.
    void Click() {
        if (AcceptsInput()) onClick.Invoke();
    }
    void OnPointerClick() override { Click(); }
};

}  // namespace stel

/*
 * Forwards a drop to the Button beside it; without one, nothing happens.
 */
#include "engine/ui/ClickOnDrop.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

namespace stel {

void ClickOnDrop::OnDrop() {
    if (auto* button = GetComponent<Button>()) button->Click();
}

}  // namespace stel

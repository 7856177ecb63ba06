/*
 * Decides interactability from the widget's own flag first, then from CanvasGroup.
 */
#include "engine/ui/Selectable.h"

#include "engine/ui/CanvasGroup.h"

namespace stel {

bool Selectable::IsInteractable() const {
    return interactable && CanvasGroup::AllowsInteraction(gameObject());
}

}  // namespace stel

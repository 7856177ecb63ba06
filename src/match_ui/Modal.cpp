/*
 * Shows and hides a modal through its object's active state. Closing leaves the input group alone,
 * and Show makes it interactive again.
 */
#include "match_ui/Modal.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace stel {

void Modal::CloseModal() {
    gameObject()->SetActive(false);
}

void Modal::Show() {
    gameObject()->SetActive(true);
    EnableInteractivity();
}

void Modal::EnableInteractivity() {
    if (m_CanvasGroup) m_CanvasGroup->interactable = true;
}

void Modal::DisableInteractivity() {
    if (m_CanvasGroup) m_CanvasGroup->interactable = false;
}

}  // namespace stel

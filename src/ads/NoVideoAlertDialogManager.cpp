/*
 * Writes the dialog's text whenever it is enabled and destroys its whole tree on OK.
 */
#include "ads/NoVideoAlertDialogManager.h"

#include "engine/ui/Text.h"

namespace stel {

void NoVideoAlertDialogManager::OnEnable() {
    if (descriptionText) descriptionText->text = description;
}

void NoVideoAlertDialogManager::OK() {
    Destroy(transform()->root()->gameObject());
}

}  // namespace stel

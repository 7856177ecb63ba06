#include "match_ui/HudBackButton.h"

#include "engine/core/GameObject.h"
#include "match_ui/HudMenuManager.h"

namespace stel {

void HudBackButton::OnBackPressed() {
    HudMenuManager* hud = HudMenuManager::Current();
    if (hud && hud->cancelBtn && hud->cancelBtn->activeInHierarchy()) {
        hud->CancelShot();
        return;
    }
    BackButton::OnBackPressed();
}

}  // namespace stel

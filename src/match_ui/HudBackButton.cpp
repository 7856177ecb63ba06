#include "match_ui/HudBackButton.h"

#include "engine/core/GameObject.h"
#include "match/MConstants.h"
#include "match_ui/HudMenuManager.h"

namespace stel {

void HudBackButton::OnBackPressed() {
    if (MConstants::isGameOver) return;  // nothing is left to pause; the game-over screen is the player's
    HudMenuManager* hud = HudMenuManager::Current();
    if (hud && hud->cancelBtn && hud->cancelBtn->activeInHierarchy()) {
        hud->CancelShot();
        return;
    }
    BackButton::OnBackPressed();
}

}  // namespace stel

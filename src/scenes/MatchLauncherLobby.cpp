/*
 * Turns the offline button into a started match: the mode is checked, a versus entry fee is taken,
 * the loading overlay goes up, and MatchLauncher takes over from there.
 */
#include "scenes/MatchLauncherLobby.h"

#include "engine/core/Debug.h"
#include "frontend/MainMenuManager.h"
#include "match/MConstants.h"
#include "match/MatchLauncher.h"
#include "match/MatchSetup.h"
#include "profile/PlayerDataController.h"

namespace stel {

void MatchLauncherLobby::OnOffLineButtonClicked() {
    const MatchSetup chosen = MatchSetup::Current();
    const std::string mode = MatchSetup::NameOf(chosen.kind);
    // The check comes before the fee, so a match that cannot start costs the player no gold.
    if (auto why = MatchLauncher::CheckStart(mode, MConstants::CurrentLevelNumber)) {
        Debug::LogError("The match cannot start: " + *why);
        return;
    }
    if (chosen.kind == MatchKind::Versus && PlayerDataController::Instance) {
        // A balance equal to the fee is enough: with a fee of 100, 100 passes and 99 opens the
        // popup.
        if (PlayerDataController::Instance->playerData.PlayerGold < MConstants::MatchFee) {
            if (menu) menu->showSubMenu(SubMenuNames::NOT_ENOUGH_GOLD);
            return;
        }
        PlayerDataController::Instance->AddGold(-MConstants::MatchFee, "versus entry fee");
    }
    if (menu) menu->showSubMenu(SubMenuNames::LOADING);
    MatchLauncher::Launch(mode, MConstants::CurrentLevelNumber);
}

void MatchLauncherLobby::OnLoginButtonClicked() {
    Debug::LogWarning("Online play is not open yet");
}

// The naming panel comes with the lobby; a new player keeps the default name until then.
void MatchLauncherLobby::showNameMenu() {}

}  // namespace stel

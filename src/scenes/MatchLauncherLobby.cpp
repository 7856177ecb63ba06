#include "scenes/MatchLauncherLobby.h"

#include "engine/core/Debug.h"
#include "frontend/MainMenuManager.h"
#include "match/MConstants.h"
#include "match/MatchLauncher.h"
#include "match/MultiPlayerGame.h"
#include "profile/PlayerDataController.h"

namespace stel {

const char* MatchLauncherLobby::ChosenMode() {
    using Mode = MConstants::GAME_MODES;
    if (MultiPlayerGame::isRushMode) return "rush";
    if (MConstants::CurrentGameMode == Mode::BOTTLE) return "bottle";
    if (MConstants::CurrentGameMode == Mode::MULTI_PLAYER) return "versus";
    return "ladder";
}

void MatchLauncherLobby::OnOffLineButtonClicked() {
    const std::string mode = ChosenMode();
    if (auto why = MatchLauncher::CheckStart(mode, MConstants::CurrentLevelNumber)) {
        Debug::LogError("The match cannot start: " + *why);
        return;
    }
    if (mode == "versus" && PlayerDataController::Instance) {
        PlayerDataSerializeable& p = PlayerDataController::Instance->playerData;
        if (p.PlayerGold < MConstants::MatchFee) {
            if (menu) menu->showSubMenu(SubMenuNames::NOT_ENOUGH_GOLD);
            return;
        }
        p.PlayerGold -= MConstants::MatchFee;
        PlayerDataController::Instance->Save();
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

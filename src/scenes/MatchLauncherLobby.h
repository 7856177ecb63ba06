#pragma once
// Stands in the menu for the lobby panel until the lobby is built: the offline road starts the chosen
// match straight away through the match launcher, taking a versus level's entry fee first.
#include "frontend/MenuLobby.h"

namespace stel {

class MainMenuManager;

class MatchLauncherLobby : public MenuLobby {
public:
    Ref<MainMenuManager> menu;

    void OnOffLineButtonClicked() override;
    // Online play comes with the lobby; until then the request is only logged.
    void OnLoginButtonClicked() override;
    void showNameMenu() override;
};

}  // namespace stel

#pragma once
// Builds the HUD objects of the match scene, with every widget wired to its controller, under one
// canvas created in the scene being built.
#include <array>

#include "engine/core/Object.h"

namespace stel {

class GameObject;
class HudMenuManager;
class OfflineUIController;
class OnlineUIController;
class PlayerUIController;

// What the match scene builder wires into the session controller and the player creator.
struct HudObjects {
    GameObject* canvas = nullptr;
    HudMenuManager* hud = nullptr;
    GameObject* levelsModeUi = nullptr;       // the ladder layout, hidden until the controller shows it
    GameObject* multiplayerModeUI = nullptr;  // the two-shooter layout, hidden likewise
    OfflineUIController* offlineUI = nullptr;
    OnlineUIController* onlineUI = nullptr;
    std::array<PlayerUIController*, 2> playerPanels{};  // indexed by player id
    GameObject* gameOverMenu = nullptr;                 // hidden until the game-over screen opens
};

class HudBuilder {
public:
    // Call from inside a scene builder; the objects join that scene.
    static HudObjects Build();
};

}  // namespace stel

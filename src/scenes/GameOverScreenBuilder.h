#pragma once
// Builds the game-over screen of the match scene, hidden, with its results panels, reward meters
// (slot multipliers from content/reward_meters.json) and the buttons out.
namespace stel {

class GameObject;
class GameOverMenuManager;

struct GameOverScreen {
    GameObject* root = nullptr;  // shown by the HUD when the match is over
    GameOverMenuManager* manager = nullptr;
};

class GameOverScreenBuilder {
public:
    static GameOverScreen Build(GameObject* canvas);
};

}  // namespace stel

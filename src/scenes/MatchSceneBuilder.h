#pragma once
// Builds the match scene "Sniper_Shooting_Final_3Envs": scenery light, the HUD, the clocks, the level
// catalogue from content/levels.json, the shooter and target templates, the player creator and the
// session controller, wired as the scene's references.
#include <nlohmann/json.hpp>

namespace stel {

class Scene;

class MatchSceneBuilder {
public:
    static constexpr const char* LevelsFile = "levels.json";
    static constexpr float TurnLength = 20.0f;  // seconds of a versus turn

    static void Build(Scene& scene);
    // The level catalogue, or null JSON (with the reason logged) when it cannot be read.
    static nlohmann::json LoadLevels();
};

}  // namespace stel

#pragma once
// Builds the match scene "Sniper_Shooting_Final_3Envs": scenery light, the HUD, the clocks, the level
// played (from the level catalogue), the shooter and target templates, the player creator and the
// session controller, wired as the scene's references.

namespace stel {

class Scene;

class MatchSceneBuilder {
public:
    static constexpr float TurnLength = 20.0f;  // seconds of a versus turn

    static void Build(Scene& scene);
};

}  // namespace stel

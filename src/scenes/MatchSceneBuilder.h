#pragma once
// Builds the match scene "Sniper_Shooting_Final_3Envs", and each environment's scene: scenery light, the HUD,
// the clocks, the level played (from the level catalogue), the shooter and target templates, the player
// creator and the session controller, wired as the scene's references.

namespace stel {

class Scene;
struct RangeLook;

class MatchSceneBuilder {
public:
    static constexpr float TurnLength = 20.0f;  // seconds of a versus turn

    static void Build(Scene& scene);
    // The same match in an environment's own look ("StadiumRaceTrack" and the others).
    static void BuildIn(const RangeLook& look);
};

}  // namespace stel

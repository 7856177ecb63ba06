#pragma once
// Names that every folder of the game shares: the scenes of the engine's scene list and the level
// catalogue's file.
namespace stel {

struct SceneNames {
    static constexpr const char* Splash = "Splash";
    static constexpr const char* Menu = "UIScene";
    static constexpr const char* Match = "Sniper_Shooting_Final_3Envs";
    static constexpr const char* Island = "Island_Env";
};

struct ContentFiles {
    static constexpr const char* Levels = "levels.json";
};

}  // namespace stel

#pragma once
// The scene list of the game, in its fixed order.
#include <string>

namespace stel {

struct GameScenes {
    static constexpr const char* Splash = "Splash";
    static constexpr const char* Menu = "UIScene";
    static constexpr const char* Match = "Sniper_Shooting_Final_3Envs";
    static constexpr const char* Island = "Island_Env";

    // Registers every scene's builder with the engine: Splash 0, UIScene 1, the match 2, the island 3.
    static void RegisterAll();
};

}  // namespace stel

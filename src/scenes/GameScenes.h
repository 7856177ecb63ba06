#pragma once
// The scene list of the game, in its fixed order.

namespace stel {

struct GameScenes {
    // Registers every scene's builder with the engine: Splash 0, UIScene 1, the match 2, the island 3.
    static void RegisterAll();
};

}  // namespace stel

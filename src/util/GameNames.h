#pragma once
// Names that every folder of the game shares: the scenes of the engine's scene list and the level
// catalogue's file.
#include <algorithm>
#include <array>
#include <string_view>

namespace stel {

struct SceneNames {
    static constexpr const char* Splash = "Splash";
    static constexpr const char* Menu = "UIScene";
    static constexpr const char* Match = "Sniper_Shooting_Final_3Envs";
    static constexpr const char* Island = "Island_Env";
    // The match scene of each environment, by environment ID - 1.
    static constexpr std::array<const char*, 4> Environments = {"StadiumRaceTrack", "GreenRaceTrack",
                                                                "Track01_Mobile", "Race_Track_02-2"};

    // The scene of environment id, or null for an ID outside 1 to 4.
    static constexpr const char* Environment(int id) {
        return id >= 1 && id <= static_cast<int>(Environments.size()) ? Environments[id - 1] : nullptr;
    }
    // The plain match scene or one of an environment: a match is played there.
    static bool IsMatch(std::string_view name) {
        return name == Match ||
               std::find(Environments.begin(), Environments.end(), name) != Environments.end();
    }
};

struct ContentFiles {
    static constexpr const char* Levels = "levels.json";
};

}  // namespace stel

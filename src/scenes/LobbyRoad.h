#pragma once
// A match asked for by name and level (the command line, tests) takes the road a player's level choice
// takes: the menu scene opens and its lobby starts the match in offline mode, searching, seating a bot
// and taking a versus entry fee on the way.
#include <optional>
#include <string>

namespace stel {

class LobbyRoad {
public:
    // Why the match cannot be played (an unknown kind, a level outside its array, an environment that
    // does not exist), or nothing.
    static std::optional<std::string> CheckStart(const std::string& mode, int level, int environment = 0);
    // Loads the menu scene with the match requested of its lobby; online, the lobby looks for a human
    // rival through the room server. Offline it is played in environment 1 to 4 or, with 0, in the plain
    // match scene.
    static void Start(const std::string& mode, int level, bool online = false, int environment = 0);
};

}  // namespace stel

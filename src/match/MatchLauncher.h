#pragma once
// Starts a match straight away, as the lobby would in offline mode: sets the match flags for the kind
// and level, joins a local room and loads the match scene.
#include <optional>
#include <string>

namespace stel {

class MatchLauncher {
public:
    // The kind names the command line takes: ladder, bottle, versus, rush.
    static bool IsKnownMode(const std::string& mode);
    // Why the match cannot start (an unknown kind, a level outside its array), or nothing.
    static std::optional<std::string> CheckStart(const std::string& mode, int level);
    // Sets the flags, makes sure the profile store lives, names the local player after the profile, joins
    // an offline room, loads the match scene.
    static void Launch(const std::string& mode, int level);
};

}  // namespace stel

#pragma once
// Starts a match straight away, as the lobby would in offline mode: sets the match flags for the mode
// and level, joins a local room and loads the match scene.
#include <optional>
#include <string>

namespace stel {

class MatchLauncher {
public:
    // The mode names the command line takes: ladder, bottle, versus, rush.
    static bool IsKnownMode(const std::string& mode);
    // Why the match cannot start (an unknown mode, a level outside its array), or nothing.
    static std::optional<std::string> CheckStart(const std::string& mode, int level);
    // Sets the flags, makes sure the profile store lives, names the local player after the profile, joins
    // an offline room, loads the match scene.
    static void Launch(const std::string& mode, int level);
    // The persistent profile store, made from the catalogue when no one has made it yet.
    static void EnsureProfileStore();

private:
    static void SetMatchFlags(const std::string& mode, int level);
    static const char* LevelArray(const std::string& mode);
};

}  // namespace stel

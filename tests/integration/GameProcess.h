#pragma once
// One headless copy of the game as its own process, for tests of copies meeting through a real room
// server: started with its arguments and a data directory, waited for within a limit, and read after.
#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace stel {

class GameProcess {
public:
    // Runs the game with args after "--headless --data-dir DIR"; its output goes to DIR/game.log.
    GameProcess(const std::filesystem::path& dir, const std::vector<std::string>& args, int limitSeconds);
    ~GameProcess();
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    // The exit status once the run ends within its limit (and a little more), else -1.
    int Wait();
    // Gone at once, as a player whose device dies.
    void Kill();

    nlohmann::json Report() const;  // DIR/report.json, null when none
    std::string Log() const;
    // Waits up to seconds for the log to show text.
    bool WaitForLog(const std::string& text, int seconds) const;
    // Whether the save file is there and the game would load it.
    bool SaveLoads() const;
    // The saved profile as stelmark-save dumps it; null when there is none.
    nlohmann::json Profile() const;
    // The player's name as the saved profile holds it.
    std::string ProfileName() const;

    // Writes a UI script of those lines to file and returns its path.
    static std::filesystem::path WriteScript(const std::filesystem::path& file,
                                             const std::vector<std::string>& lines);
    // Makes the first-start profile in dir and saves it changed by change.
    static bool PrepareProfile(const std::filesystem::path& dir,
                               const std::function<void(nlohmann::json&)>& change);

private:
    std::filesystem::path dir_;
    int limitSeconds_;
    pid_t pid_ = -1;
};

}  // namespace stel

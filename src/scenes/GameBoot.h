#pragma once
// Starts the game for one run: the engine, the scenes, the first scene, the frame loop.
#include <functional>

#include "scenes/GameOptions.h"

namespace stel {

class GameBoot {
public:
    // Runs until the game quits or the options' limit is reached; the process exit status. onStarted
    // runs once the engine and the first scene are up, before the first frame (a UI script starts there).
    static int Run(const GameOptions& options, const std::function<void()>& onStarted = {});
};

}  // namespace stel

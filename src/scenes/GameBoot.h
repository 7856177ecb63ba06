#pragma once
// Starts the game for one run: the engine, the scenes, the first scene, the frame loop.
#include "scenes/GameOptions.h"

namespace stel {

class GameBoot {
public:
    // Runs until the game quits or the options' limit is reached; the process exit status.
    static int Run(const GameOptions& options);
};

}  // namespace stel

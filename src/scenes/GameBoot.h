#pragma once
// Starts the game for one run: the engine, the scenes, the first scene, the frame loop.
#include <functional>

#include "scenes/GameOptions.h"

namespace stel {

class Engine;

// The frame loop in a window with sound, which the program picks; it runs until stop says so, given
// the frames run and the real seconds passed. False when no window could be opened.
using WindowedLoop = std::function<bool(Engine& engine, const GameOptions& options,
                                        const std::function<bool(long frames, double seconds)>& stop)>;

class GameBoot {
public:
    // Runs until the game quits or the options' limit is reached; the process exit status. With no
    // windowed loop, or when it opens no window, the run is headless. onStarted runs once the engine and
    // the first scene are up, before the first frame (a UI script starts there).
    static int Run(const GameOptions& options, const WindowedLoop& windowed,
                   const std::function<void()>& onStarted = {});
};

}  // namespace stel

#pragma once
// The game's window and sound on a desktop: SDL2 with OpenGL, and SDL_mixer.
#include <functional>

#include "scenes/GameOptions.h"

namespace stel {

class Engine;

class SdlWindow {
public:
    // The frame loop in a window with sound until stop says so; the screenshot the options ask for is
    // written at the end. False when no window could be opened.
    static bool Run(Engine& engine, const GameOptions& options,
                    const std::function<bool(long frames, double seconds)>& stop);
};

}  // namespace stel

#pragma once
// The windowed frame loop: window events, as many engine frames as the real time that passed holds (or
// more, while a replay skips ahead), the drawing, and a wait when the draw came early, so a display
// without vertical sync still runs at its pace.
#include <functional>

namespace stel {

class Display;
class Engine;

class DisplayLoop {
public:
    // Decides after each frame whether to stop, given the frames run and the real seconds passed.
    using StopCondition = std::function<bool(long frames, double seconds)>;

    // Runs until the window is closed, the game quits or stop says so; the number of frames run.
    static long Run(Engine& engine, Display& display, const StopCondition& stop, float maxFps = 60.0f);
};

}  // namespace stel

#include "engine/render/sdl/DisplayLoop.h"

#include <SDL.h>

#include "engine/core/Engine.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/sdl/Display.h"

namespace stel {

long DisplayLoop::Run(Engine& engine, Display& display, const StopCondition& stop, float maxFps) {
    const double ticksPerSecond = static_cast<double>(SDL_GetPerformanceFrequency());
    const double minFrame = maxFps > 0.0f ? 1.0 / maxFps : 0.0;
    const Uint64 start = SDL_GetPerformanceCounter();
    Uint64 last = start;
    long frames = 0;
    ScreenCapture& capture = engine.GetSystem<ScreenCapture>();
    capture.SetWindowOpen(true);
    while (!engine.quitRequested() && display.PollEvents()) {
        Uint64 now = SDL_GetPerformanceCounter();
        // The first frame counts as one at the target pace rather than as zero time.
        double dt = frames == 0 ? minFrame : (now - last) / ticksPerSecond;
        last = now;
        engine.Tick(static_cast<float>(dt));
        display.DrawFrame();
        if (auto shot = capture.TakeRequest()) display.SaveScreenshot(shot->path, shot->scale);
        ++frames;
        if (stop(frames, (SDL_GetPerformanceCounter() - start) / ticksPerSecond)) break;
        double spent = (SDL_GetPerformanceCounter() - now) / ticksPerSecond;
        if (spent < minFrame) SDL_Delay(static_cast<Uint32>((minFrame - spent) * 1000.0));
    }
    capture.SetWindowOpen(false);
    return frames;
}

}  // namespace stel

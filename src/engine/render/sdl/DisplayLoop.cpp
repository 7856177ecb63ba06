/*
 * Each pass handles window events, turns the real time since the previous pass into a number of
 * fixed-length engine ticks, then draws once. Game time therefore advances by whole ticks whatever
 * the drawing rate. A stop raised by any tick skips the remaining ones, but that pass still draws.
 */
#include "engine/render/sdl/DisplayLoop.h"

#include <SDL.h>

#include "engine/core/Engine.h"
#include "engine/core/FramePacer.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/sdl/Display.h"

namespace stel {

namespace {
class Clock {
public:
    Clock() : ticksPerSecond_(static_cast<double>(SDL_GetPerformanceFrequency())) {}
    // The counters are unsigned, so a reading later than the current one would wrap to a huge
    // time.
    double SecondsSince(Uint64 then) const { return (SDL_GetPerformanceCounter() - then) / ticksPerSecond_; }

private:
    double ticksPerSecond_;
};
}  // namespace

long DisplayLoop::Run(Engine& engine, Display& display, const StopCondition& stop, float maxFps) {
    const Clock clock;
    const double minDraw = maxFps > 0.0f ? 1.0 / maxFps : 0.0;
    const Uint64 start = SDL_GetPerformanceCounter();
    Uint64 last = start;
    long frames = 0;
    bool stopped = false;
    FramePacer& pacer = engine.GetSystem<FramePacer>();
    ScreenCapture& capture = engine.GetSystem<ScreenCapture>();
    auto runFrame = [&] {
        engine.Tick(FramePacer::kFrameSeconds);
        ++frames;
        stopped = engine.quitRequested() || stop(frames, clock.SecondsSince(start));
    };
    capture.SetWindowOpen(true);
    while (!stopped && !engine.quitRequested() && display.PollEvents()) {
        const Uint64 now = SDL_GetPerformanceCounter();
        // The first draw shows one frame rather than none.
        const int due = frames == 0 ? 1 : pacer.FramesFor(clock.SecondsSince(last));
        // Taken before the ticks and the draw, so their cost counts towards the next pass.
        last = now;
        for (int i = 0; i < due && !stopped; ++i)
            runFrame();
        // The time limit also covers the due frames above, so a long skip still returns to drawing
        // and events.
        while (!stopped && pacer.aheadFrames() > 0 && clock.SecondsSince(now) < FramePacer::kRunAheadSecondsPerDraw) {
            runFrame();
            pacer.RanAheadOne();
        }
        display.DrawFrame();
        if (auto shot = capture.TakeRequest()) display.SaveScreenshot(shot->path, shot->scale);
        const double spent = clock.SecondsSince(now);
        // Rounds down to whole milliseconds: at 60 fps with 10 ms spent, 6.67 becomes 6.
        if (!stopped && spent < minDraw) SDL_Delay(static_cast<Uint32>((minDraw - spent) * 1000.0));
    }
    capture.SetWindowOpen(false);
    return frames;
}

}  // namespace stel

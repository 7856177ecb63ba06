#pragma once
// Every frame of the game is the same length of time, in a window as headless, so a match plays out
// alike however fast the machine draws, and again from its replay. The window asks how many frames the
// real time that passed holds; a replay that skips ahead asks for frames run as fast as they go.
#include "engine/core/EngineSystem.h"

namespace stel {

class FramePacer : public EngineSystem {
public:
    static constexpr float kFrameSeconds = 1.0f / 60.0f;
    // A draw that came late runs at most this many frames; the time beyond is dropped, not caught up.
    static constexpr int kMostFramesPerDraw = 4;
    // Real seconds of frames run ahead between two draws, so the window keeps drawing while it skips.
    static constexpr double kRunAheadSecondsPerDraw = 0.03;

    // Frames due for realSeconds more of wall time.
    int FramesFor(double realSeconds);
    // The next frames run ahead of the wall clock until count more have run.
    void RunAhead(long count);
    // Frames still to run ahead; none when the window keeps to the wall clock.
    long aheadFrames() const { return ahead_; }
    // One frame run ahead has been run.
    void RanAheadOne();
    // Back to the wall clock at once.
    void StopRunningAhead() { ahead_ = 0; }

private:
    double owed_ = 0.0;  // wall time not yet run as frames
    long ahead_ = 0;
};

}  // namespace stel

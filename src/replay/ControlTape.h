#pragma once
// The tape of a player's controls: an entry for each frame in which a control was pressed or let go, or
// Fire was held or released, and for each change of the pause as the turn clock saw it. Looking around
// only turns the view, so the tape keeps the view a release fired along instead of every drag.
#include <cstdint>
#include <vector>

#include "replay/Replay.h"

namespace stel {

class ControlTape {
public:
    // The tape's bits for a frame's controls, and the controls a tape entry stands for.
    static uint16_t ButtonsOf(const ShooterControls& in);
    static ShooterControls ControlsOf(uint16_t buttons);

    // The controls read in frame; shown and zoomStep are the view and scope a release would fire with.
    void Note(int32_t frame, const ShooterControls& in, ViewAngles shown, uint8_t zoomStep);
    void NotePause(int32_t frame, bool paused);

    const std::vector<ReplayControl>& controls() const { return controls_; }
    const std::vector<ReplayPause>& pauses() const { return pauses_; }

private:
    std::vector<ReplayControl> controls_;
    std::vector<ReplayPause> pauses_;
    bool fireHeld_ = false;
    bool paused_ = false;
};

}  // namespace stel

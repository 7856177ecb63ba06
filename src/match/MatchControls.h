#pragma once
// What the match reads from its player as it runs: the local shooter's controls, frame by frame, and
// whether the pause panel holds the turn clock. A live match reads them from the input and the HUD
// (LiveControls); a replay plays back a recording of them, so the match itself cannot tell the two apart.
#include <optional>

#include "engine/core/Math.h"

namespace stel {

class PlayerInputController;

// The view's turn from the shooter's rest pose, in degrees, as the look controller shows it.
struct ViewAngles {
    float pitch = 0.0f;  // down
    float yaw = 0.0f;    // right
    bool operator==(const ViewAngles&) const = default;
};

// One frame of the local shooter's controls.
struct ShooterControls {
    Vector2 look;  // look deltas, before the sensitivity
    Vector2 move;
    bool jump = false;
    bool holdBreath = false;
    bool cancel = false;  // the aim given up: the right button, CANCEL or the pause panel
    bool fireDown = false, fireHeld = false, fireUp = false;
    bool zoom = false;  // the touch kit's zoom control
    int zoomStep = 0;   // the wheel: -1, 0 or +1
    bool reload = false;
    bool switchGun = false;
    Vector2 sightOffset;  // each of x, y is -1, 0 or +1
    // Set by a replay: the view is held at these angles, with no look, sway or recoil of its own.
    std::optional<ViewAngles> view;
};

class MatchControls {
public:
    virtual ~MatchControls() = default;
    // The local shooter's controls for this frame; read once a frame, by the shooter.
    virtual ShooterControls Read(const PlayerInputController& shooter) = 0;
    // The pause panel holds the turn clock this frame.
    virtual bool TurnClockPaused() = 0;
    // The HUD gives the aim up (its CANCEL button, the pause panel): the next frame's cancel.
    virtual void GiveUpAim() {}
};

}  // namespace stel

/*
 * Packs a frame's controls into one bit each and unpacks them again, and leaves out frames that
 * add nothing. Note and NotePause compare with the last state they saw, so calls have to come in
 * frame order, and a held Fire or a pause lasts until a later entry changes it.
 */
#include "replay/ControlTape.h"

namespace stel {

namespace {
uint16_t Bit(bool on, uint16_t bit) {
    return on ? bit : 0;
}
}  // namespace

uint16_t ControlTape::ButtonsOf(const ShooterControls& in) {
    using namespace ReplayButtons;
    // Only the sign of the zoom step and of the sight offsets is kept: a step of 3 becomes ZoomIn
    // and comes back as 1.
    return Bit(in.fireDown, FireDown) | Bit(in.fireHeld, FireHeld) | Bit(in.fireUp, FireUp) |
           Bit(in.cancel, Cancel) | Bit(in.zoom, Zoom) | Bit(in.zoomStep > 0, ZoomIn) |
           Bit(in.zoomStep < 0, ZoomOut) | Bit(in.reload, Reload) | Bit(in.switchGun, SwitchGun) |
           Bit(in.sightOffset.x < 0, SightLeft) | Bit(in.sightOffset.x > 0, SightRight) |
           Bit(in.sightOffset.y < 0, SightDown) | Bit(in.sightOffset.y > 0, SightUp);
}

ShooterControls ControlTape::ControlsOf(uint16_t buttons) {
    using namespace ReplayButtons;
    auto on = [buttons](uint16_t bit) { return (buttons & bit) != 0; };
    // Gives -1, 0 or 1; both bits together cancel out to 0.
    auto axis = [&on](uint16_t minus, uint16_t plus) { return (on(plus) ? 1 : 0) - (on(minus) ? 1 : 0); };
    ShooterControls in;
    in.fireDown = on(FireDown);
    in.fireHeld = on(FireHeld);
    in.fireUp = on(FireUp);
    in.cancel = on(Cancel);
    in.zoom = on(Zoom);
    in.zoomStep = axis(ZoomOut, ZoomIn);
    in.reload = on(Reload);
    in.switchGun = on(SwitchGun);
    in.sightOffset = {static_cast<float>(axis(SightLeft, SightRight)),
                      static_cast<float>(axis(SightDown, SightUp))};
    return in;
}

void ControlTape::Note(int32_t frame, const ShooterControls& in, ViewAngles shown, uint8_t zoomStep) {
    const uint16_t buttons = ButtonsOf(in);
    // FireHeld is left out because it would add an entry for each frame of a long hold. Fire
    // pressed in frame 10 and let go in frame 41 needs just those two entries.
    const bool pressed = (buttons & ~ReplayButtons::FireHeld) != 0;
    if (!pressed && in.fireHeld == fireHeld_) return;
    fireHeld_ = in.fireHeld;
    ReplayControl entry{frame, buttons, {}, 0};
    // Other entries keep the default aim and zoom, as ReplayControl::Fields writes these only for
    // a release; a decoded entry then equals the recorded one.
    if (in.fireUp) {
        entry.aim = shown;
        entry.zoomStep = zoomStep;
    }
    controls_.push_back(entry);
}

void ControlTape::NotePause(int32_t frame, bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    pauses_.push_back({frame, paused});
}

}  // namespace stel

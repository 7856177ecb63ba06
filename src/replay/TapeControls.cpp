/*
 * Plays recorded controls back by the match's frame number: Read moves a cursor forward through
 * the tape and fills the frames between entries from the hold state, with HeldView easing the aim
 * toward the coming release. The cursor never goes back, so the frames read must not either; the
 * pause is worked out afresh on each call.
 */
#include "replay/TapeControls.h"

#include "match/FPSController.h"
#include "match/GamePlayController.h"
#include "match/PlayerInputController.h"
#include "replay/ControlTape.h"

namespace stel {

TapeControls::TapeControls(const Replay& replay, GamePlayController& match)
    : controls_(replay.controls), pauses_(replay.pauses), match_(&match) {}

int32_t TapeControls::Frame() const {
    return match_ ? static_cast<int32_t>(match_->MatchFrame()) : 0;
}

ShooterControls TapeControls::Read(const PlayerInputController& shooter) {
    const int32_t frame = Frame();
    while (next_ < controls_.size() && controls_[next_].frame < frame)
        ++next_;
    // A frame without an entry carries on the hold alone, with no press or release of its own.
    if (next_ == controls_.size() || controls_[next_].frame != frame) {
        ShooterControls in;
        in.fireHeld = fireHeld_;
        if (fireHeld_) in.view = HeldView(frame);
        return in;
    }
    const ReplayControl& entry = controls_[next_++];
    ShooterControls in = ControlTape::ControlsOf(entry.buttons);
    if (in.fireDown || (in.fireHeld && !fireHeld_)) {
        heldSince_ = frame;
        heldFrom_ = shooter.FPSmotor ? shooter.FPSmotor->ShownView() : ViewAngles{};
    }
    fireHeld_ = in.fireHeld;
    if (in.fireUp)
        in.view = entry.aim;
    else if (fireHeld_)
        in.view = HeldView(frame);
    return in;
}

const ReplayControl* TapeControls::NextRelease() const {
    for (size_t i = next_; i < controls_.size(); ++i)
        if (controls_[i].buttons & ReplayButtons::FireUp) return &controls_[i];
    return nullptr;
}

std::optional<ViewAngles> TapeControls::HeldView(int32_t frame) const {
    const ReplayControl* release = NextRelease();
    // Without a later release there is no aim to turn to; the test also keeps the divisor below
    // above zero.
    if (!release || release->frame <= heldSince_) return std::nullopt;
    const float t = static_cast<float>(frame - heldSince_) / static_cast<float>(release->frame - heldSince_);
    // Slow at both ends: in a hold from frame 100 to 140, frame 110 has t = 0.25 and has turned
    // about 0.16 of the way.
    const float eased = t * t * (3.0f - 2.0f * t);
    return ViewAngles{Mathf::Lerp(heldFrom_.pitch, release->aim.pitch, eased),
                      Mathf::Lerp(heldFrom_.yaw, release->aim.yaw, eased)};
}

bool TapeControls::TurnClockPaused() {
    const int32_t frame = Frame();
    bool paused = false;
    for (const ReplayPause& change : pauses_) {
        // Relies on the pauses being in frame order: the last change at or before this frame wins,
        // and with none the clock runs.
        if (change.frame > frame) break;
        paused = change.paused;
    }
    return paused;
}

}  // namespace stel

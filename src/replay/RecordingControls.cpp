/*
 * Passes the live controls through to the match unchanged and notes each answer on the tape under
 * the match's current frame.
 */
#include "replay/RecordingControls.h"

#include "match/FPSController.h"
#include "match/GamePlayController.h"
#include "match/Gun.h"
#include "match/PlayerInputController.h"

namespace stel {

RecordingControls::RecordingControls(std::shared_ptr<MatchControls> live, GamePlayController& match)
    : live_(std::move(live)), match_(&match) {}

int32_t RecordingControls::Frame() const {
    return match_ ? static_cast<int32_t>(match_->MatchFrame()) : 0;
}

ShooterControls RecordingControls::Read(const PlayerInputController& shooter) {
    const ShooterControls in = live_->Read(shooter);
    // Taken before the controls are returned, so the tape holds the view and zoom as they were
    // before the match acted on this input.
    const ViewAngles shown = shooter.FPSmotor ? shooter.FPSmotor->ShownView() : ViewAngles{};
    const Gun* gun = shooter.CurrentGun();
    tape_.Note(Frame(), in, shown, static_cast<uint8_t>(gun ? gun->IndexZoom : 0));
    return in;
}

bool RecordingControls::TurnClockPaused() {
    const bool paused = live_->TurnClockPaused();
    // Noted at each call; the tape drops an answer equal to the last.
    tape_.NotePause(Frame(), paused);
    return paused;
}

}  // namespace stel

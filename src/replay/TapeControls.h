#pragma once
// A replay's controls: its tape read back frame by frame. While Fire is held the view turns smoothly from
// where it was as the rifle came up to where the release fired, and at the release it is exactly the
// recorded view; the pause is the recorded one. The watching player's own input and HUD reach nothing.
#include <optional>
#include <vector>

#include "engine/core/Object.h"
#include "match/MatchControls.h"
#include "replay/Replay.h"

namespace stel {

class GamePlayController;

class TapeControls : public MatchControls {
public:
    TapeControls(const Replay& replay, GamePlayController& match);

    ShooterControls Read(const PlayerInputController& shooter) override;
    bool TurnClockPaused() override;

private:
    int32_t Frame() const;
    // The release that ends the hold under way, if the tape has one.
    const ReplayControl* NextRelease() const;
    std::optional<ViewAngles> HeldView(int32_t frame) const;

    std::vector<ReplayControl> controls_;
    std::vector<ReplayPause> pauses_;
    Ref<GamePlayController> match_;
    size_t next_ = 0;  // the first tape entry not yet read
    bool fireHeld_ = false;
    int32_t heldSince_ = 0;
    ViewAngles heldFrom_;
};

}  // namespace stel

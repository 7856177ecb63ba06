#pragma once
// The match's controls in a live match: the player's input, and the HUD's pause panel.
#include "match/MatchControls.h"

namespace stel {

class LiveControls : public MatchControls {
public:
    ShooterControls Read(const PlayerInputController& shooter) override;
    bool TurnClockPaused() override;
    void GiveUpAim() override { aimGivenUp_ = true; }

private:
    bool aimGivenUp_ = false;
};

}  // namespace stel

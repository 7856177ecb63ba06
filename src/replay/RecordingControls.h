#pragma once
// A live match's controls, written onto a tape as the match reads them.
#include <memory>

#include "engine/core/Object.h"
#include "match/MatchControls.h"
#include "replay/ControlTape.h"

namespace stel {

class GamePlayController;

class RecordingControls : public MatchControls {
public:
    RecordingControls(std::shared_ptr<MatchControls> live, GamePlayController& match);

    ShooterControls Read(const PlayerInputController& shooter) override;
    bool TurnClockPaused() override;
    void GiveUpAim() override { live_->GiveUpAim(); }

    const ControlTape& tape() const { return tape_; }

private:
    int32_t Frame() const;

    std::shared_ptr<MatchControls> live_;
    Ref<GamePlayController> match_;
    ControlTape tape_;
};

}  // namespace stel

#pragma once
// The outcome of a match as it stands when it is over: its frame, both totals from the shots counted,
// the stars a ladder total earns and whether the player won. The recorder and the playback both read it
// here, so a replay is held to the same measure it was recorded by.
#include <vector>

#include "replay/Replay.h"

namespace stel {

class GamePlayController;

struct MatchOutcome {
    static ReplayOutcome Now(const GamePlayController& match, MatchKind kind,
                             const std::vector<ReplayScore>& shots,
                             const std::vector<ReplayScore>& rivalShots);
};

}  // namespace stel

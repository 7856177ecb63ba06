#pragma once
// How a replay is named to the player: the match ("LADDER, LEVEL 5"), its outcome ("40 points, 3 stars",
// "Won 45 to 30") and the local date and time it was played.
#include <string>

#include "replay/Replay.h"

namespace stel {

struct ReplayText {
    static std::string Match(const Replay& replay);
    static std::string Outcome(const Replay& replay, const ReplayOutcome& outcome);
    static std::string Date(double recordedAt);
};

}  // namespace stel

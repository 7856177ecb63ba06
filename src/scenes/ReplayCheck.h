#pragma once
// Plays a replay back headless in an engine of its own, as fast as it goes, and says whether it played
// back as it was recorded: how the game checks a replay file and the server proves a score. The replay's
// rules are checked first; nothing is saved or reported, and the run stops at the recording's end.
#include <nlohmann/json.hpp>

#include "replay/ReplayPlayback.h"

namespace stel {

struct ReplayCheckResult {
    ReplayVerdict verdict;
    nlohmann::json report;  // the match report of the playback; null when the rules refused the replay
};

class ReplayCheck {
public:
    // Must not run beside another engine: the game's engine is one per process.
    static ReplayCheckResult Run(const Replay& replay);
};

}  // namespace stel

#pragma once
// Starts a replay the way a match starts: an offline room of its own, the match flags of its kind and
// level, the bot it met, and its range's scene, which plays the replay back as it is built.
#include "replay/Replay.h"

namespace stel {

// Where a replay was chosen, and so where leaving it leads back to.
enum class ReplaySource { SavedReplays, Leaderboard };

class ReplayLaunch {
public:
    static void Start(Replay replay, ReplaySource from = ReplaySource::SavedReplays);
    // Where the replay started last was chosen.
    static ReplaySource Source() { return source_; }

private:
    static inline ReplaySource source_ = ReplaySource::SavedReplays;
};

}  // namespace stel

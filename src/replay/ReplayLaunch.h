#pragma once
// Starts a replay the way a match starts: an offline room of its own, the match flags of its kind and
// level, the bot it met, and its range's scene, which plays the replay back as it is built.
#include "replay/Replay.h"

namespace stel {

class ReplayLaunch {
public:
    static void Start(Replay replay);
};

}  // namespace stel

#pragma once
// What a replay may hold, checked before a frame of it is played: a match the game has, a loadout it can
// give, and controls a player can work: frames in order within the longest match, no shot released
// before the start countdown can have run out, every aim within the view's reach.
#include <optional>
#include <string>

#include "replay/Replay.h"

namespace stel {

class ReplayRules {
public:
    // Twenty minutes of frames: no replay is played, or proved, any further.
    static constexpr int32_t kMaxFrames = 20 * 60 * 60;
    // Sway and the last shot's recoil carry the view a little past the look's own limits.
    static constexpr float kViewMargin = 2.0f;

    // Why the replay cannot be of a match this game played, or nothing.
    static std::optional<std::string> Check(const Replay& replay);
};

}  // namespace stel

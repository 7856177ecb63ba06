#pragma once
// Opens the multi-player results at the end of an online match: both shooters' totals ranked on the
// end-of-game modal's leaderboard (equal totals share the first place, as a tie wins for both).
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "match_ui/LeaderboardElement.h"

namespace stel {

class MultiplayerEndGameModal;
class PlayerController;

class OnlineMatchResults : public MonoBehaviour {
public:
    Ref<MultiplayerEndGameModal> modal;

    // The leaderboard of the shooters given, higher total first, ranks from 1 with ties sharing one.
    static std::vector<LeaderboardElement> Leaderboard(const std::vector<const PlayerController*>& shooters);
    void Show(const std::vector<const PlayerController*>& shooters);
};

}  // namespace stel

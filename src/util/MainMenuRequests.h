#pragma once
// One-shot requests that other scenes leave for the main menu, which reads and clears them when it
// opens: the rank-up screen, mode selection instead of the start screen, and then the bot-match ladder,
// a rifle just granted to show on the weapon screen, the replays or leaderboard after a replay was watched,
// and a notice to show.
#include <string>

namespace stel {

struct MainMenuRequests {
    static inline bool isRankUp = false;
    static inline bool isGoToGrage = false;
    static inline bool isGoToGarageMulti = false;
    static inline bool isGunUnlocked = false;
    // Back from watching a replay: the list of replays again, or the leaderboard it was chosen on.
    static inline bool isGoToReplays = false;
    static inline bool isGoToLeaderboard = false;
    // A message the player must see on arriving, such as a match cut short by a lost connection.
    static inline std::string notice;
};

}  // namespace stel

#pragma once
// One-shot requests that other scenes leave for the main menu, which reads and clears them when it
// opens: the rank-up screen, mode selection instead of the start screen, and then the bot-match ladder.
namespace stel {

struct MainMenuRequests {
    static inline bool isRankUp = false;
    static inline bool isGoToGrage = false;
    static inline bool isGoToGarageMulti = false;
};

}  // namespace stel

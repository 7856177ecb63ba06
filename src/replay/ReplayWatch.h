#pragma once
// The replay's own controls over the match it plays back in a window: its progress shot by shot, SKIP
// SHOT, EXIT (and the back key), and at its end a panel with the outcome, WATCH AGAIN and the way back
// (REPLAYS, or LEADERBOARD for a board's row). A
// replay that stops playing back as it was recorded says why there.
#include "engine/core/MonoBehaviour.h"

namespace stel {

class ReplayPlayback;
class Text;
struct ReplayVerdict;

class ReplayWatch : public MonoBehaviour {
public:
    static constexpr const char* kOverTitle = "REPLAY OVER";
    static constexpr const char* kStoppedTitle = "REPLAY STOPPED";

    Ref<ReplayPlayback> playback;
    Ref<GameObject> bar;
    Ref<Text> progress;
    Ref<GameObject> endPanel;
    Ref<Text> endTitle;
    Ref<Text> endOutcome;

    // Plays the replay of playback here.
    void Follow(ReplayPlayback& replayPlayback);
    void Update() override;

    void SkipShot();
    // Back to the menu's list of replays, or to its leaderboard when the replay was a board's row.
    void Exit();
    void WatchAgain();

private:
    void ShowEnd(const ReplayVerdict& verdict);
};

}  // namespace stel

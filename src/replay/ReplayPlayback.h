#pragma once
// Plays a replay back in its match scene: the match reads the recorded controls, and each shot counted
// and the outcome are held against the recording as they come, frame for frame. The first difference
// ends the playback; so does the outcome, with the verdict that the match played back as it was played.
#include <functional>
#include <optional>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "replay/Replay.h"

namespace stel {

class GamePlayController;
class PlayerInputController;

// How a replay played back.
struct ReplayVerdict {
    bool replayed = false;  // every shot and the outcome came as recorded
    std::string why;        // what differed, for the player, when not
    std::vector<ReplayScore> shots, rivalShots;
    ReplayOutcome outcome;  // as it played back, once the match was over
};

class ReplayPlayback : public MonoBehaviour {
public:
    // The playback of the current match scene, if it plays one.
    static inline Ref<ReplayPlayback> instance;
    // Frames of the aim shown before a release that a skip stops at.
    static constexpr int32_t kSkipLeadFrames = 45;

    // The replay the next match scene plays back, held until that scene is built.
    static void Stage(Replay replay);
    static std::optional<Replay> TakeStaged();
    // Plays the replay in the match the controller runs.
    static ReplayPlayback* Attach(GamePlayController& match, Replay replay);

    // Called once, with the verdict, when the playback ends.
    std::function<void(const ReplayVerdict&)> onDone;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    const Replay& replay() const { return replay_; }
    bool done() const { return done_; }
    const ReplayVerdict& verdict() const { return verdict_; }
    // The frame the match has reached.
    int32_t Frame() const;
    // The shots of the player the playback has shown so far.
    size_t shotsShown() const { return verdict_.shots.size(); }
    // Skips ahead: the match runs to a moment before the next shot is released, or to its end.
    void SkipShot();

private:
    void OnShotCounted(const PlayerInputController& shooter, int32_t score);
    void OnMatchOver();
    void Check(const std::vector<ReplayScore>& recorded, std::vector<ReplayScore>& played, const char* whose,
               int32_t score);
    void Fail(std::string why);
    void Finish();

    Ref<GamePlayController> match_;
    Replay replay_;
    ReplayVerdict verdict_;
    bool done_ = false;
};

}  // namespace stel

#pragma once
// Records the live match of its scene as it is played: the match it is and the loadout it was played
// with, the tape of the player's controls, every shot counted on either side, and the outcome. Once the
// outcome is decided the replay is whole; SAVE REPLAY and the leaderboard's report take it from here.
#include <cstdint>
#include <memory>

#include "engine/core/MonoBehaviour.h"
#include "replay/Replay.h"

namespace stel {

class GamePlayController;
class PlayerInputController;
class RecordingControls;

class ReplayRecorder : public MonoBehaviour {
public:
    // The recorder of the current match scene, if it records.
    static inline Ref<ReplayRecorder> instance;

    // Records the match the controller runs, which the scene builder seeded with seed.
    static ReplayRecorder* Attach(GamePlayController& match, uint32_t seed, const MatchLoadout& loadout);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // The whole replay once the outcome is decided; null before.
    const Replay* Finished() const { return over_ ? &replay_ : nullptr; }

private:
    void OnShotCounted(const PlayerInputController& shooter, int32_t score);
    void OnMatchOver();

    Ref<GamePlayController> match_;
    std::shared_ptr<RecordingControls> controls_;
    Replay replay_;
    bool over_ = false;
};

}  // namespace stel

#pragma once
// Plays the local shooter through the same virtual controls a player uses, seeing only what a player
// sees: the target, the wind on the HUD, the view through the scope, the scores on the panels. It
// raises the scope and lets it close in, turns onto the mark allowing for the wind, holds its breath
// and releases; on the game-over screen it takes the plain reward; once the gold is paid it hands over
// the report.
#include <functional>
#include <optional>
#include <random>
#include <string>

#include "autoplay/AimSolver.h"
#include "autoplay/MatchReport.h"
#include "engine/core/MonoBehaviour.h"

namespace stel {

class Camera;
class PlayerInputController;

class Autoplayer : public MonoBehaviour {
public:
    // 1 allows for the wind exactly and aims true; lower skills add aiming error.
    float skill = 1.0f;
    std::string modeName;  // empty: named after the match flags
    // False: the report is handed over as soon as the game-over screen is up, the reward left unclaimed.
    bool claimReward = true;
    // Called once with the report when the match is over and paid.
    std::function<void(const MatchReport&)> onFinished;

    static constexpr float AimTolerance = 0.004f;  // degrees
    static constexpr float MaxAimError = 0.35f;    // world units at skill 0
    static constexpr int SettleFrames = 3;

    void Update() override;
    // Where the aiming errors of the player's hand come from.
    void SeedAim(uint32_t seed) { aimDraws_.seed(seed); }
    const MatchReport& report() const { return report_; }
    // The profile's side of a report: the gold now, what the match paid since goldBefore, the unlocked level.
    static void ReadProfile(MatchReport& report);
    bool finished() const { return state_ == State::Finished; }

private:
    enum class State { Waiting, Raising, Aiming, Settling, AwaitingScore, Claiming, Paying, Finished };

    PlayerInputController* Shooter() const;
    PlayerInputController* Opponent() const;
    bool ReadyForShot(PlayerInputController& shooter) const;
    std::optional<Vector3> VisibleMark(const Camera& view) const;
    double WindStrengthShown() const;
    float WindAngleShown() const;
    float TargetScaleSeen() const;
    float ScoreShown() const;
    bool ShotCounted(PlayerInputController& shooter) const;

    void Wait(PlayerInputController& shooter);
    void Raise(PlayerInputController& shooter);
    void Aim(PlayerInputController& shooter);
    void Release();
    void AwaitScore(PlayerInputController& shooter);
    void WatchOpponent();
    void Claim();
    void AwaitPayment();
    void Finish();

    State state_ = State::Waiting;
    MatchReport report_;
    Vector3 aimError_;
    int settle_ = 0;
    int roundBefore_ = 0;
    float scoreBefore_ = 0.0f;
    bool shotSeen_ = false;
    float opponentScore_ = 0.0f;
    int opponentShots_ = 0;
    int rivalTurns_ = 0;
    Ref<PlayerInputController> watchedRival_;
    int goldAtClaim_ = 0;
    float startTime_ = -1.0f;
    float readySince_ = -1.0f;
    // The player's hand is its own: its aiming errors never draw from the match's generator, which the
    // match alone draws from, so the match plays out the same again from its replay.
    std::mt19937 aimDraws_;
};

}  // namespace stel

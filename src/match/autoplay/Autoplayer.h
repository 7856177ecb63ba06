#pragma once
// Plays the local shooter through the same virtual controls a player uses, seeing only what a player
// sees: the target, the wind on the HUD, the view through the scope. It raises the scope, turns onto
// the mark allowing for the wind, holds its breath and releases; when the match is over it writes the
// report and ends the run.
#include <functional>
#include <optional>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "match/autoplay/AimSolver.h"
#include "match/autoplay/MatchReport.h"

namespace stel {

class Camera;
class PlayerInputController;

class Autoplayer : public MonoBehaviour {
public:
    // 1 allows for the wind exactly and aims true; lower skills add aiming error.
    float skill = 1.0f;
    std::string modeName;
    // Called once with the report when the match is over.
    std::function<void(const MatchReport&)> onFinished;

    static constexpr float AimTolerance = 0.004f;  // degrees
    static constexpr float MaxAimError = 0.35f;    // world units at skill 0
    static constexpr int SettleFrames = 3;

    void Update() override;
    const MatchReport& report() const { return report_; }
    bool finished() const { return state_ == State::Finished; }

private:
    enum class State { Waiting, Raising, Aiming, Settling, AwaitingScore, Finished };

    PlayerInputController* Shooter() const;
    bool ReadyForShot(PlayerInputController& shooter) const;
    std::optional<Vector3> VisibleMark(const Camera& view) const;
    float WindStrengthShown() const;
    float WindAngleShown() const;
    float TargetScaleSeen() const;
    int HudScore() const;
    int HudRound() const;

    void Wait(PlayerInputController& shooter);
    void Raise(PlayerInputController& shooter);
    void Aim(PlayerInputController& shooter);
    void AwaitScore();
    void Finish();
    void Release();

    State state_ = State::Waiting;
    MatchReport report_;
    Vector3 aimError_;
    int settle_ = 0;
    int roundBefore_ = 0;
    int scoreBefore_ = 0;
    float startTime_ = -1.0f;
    float readySince_ = -1.0f;
};

}  // namespace stel

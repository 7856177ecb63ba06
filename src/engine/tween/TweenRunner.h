#pragma once
// Steps every running tween once per frame, before the behaviours' updates, in game or real time.
#include <memory>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/tween/TweenSettings.h"

namespace stel {

class TweenRunner : public EngineSystem {
public:
    TweenRunner();
    ~TweenRunner() override;

    // The running engine's runner.
    static TweenRunner& current();

    TweenId Play(TweenSettings settings);
    void Pause(TweenId id);
    void Resume(TweenId id);
    // Ends the tween; with complete, it first jumps to its end value and raises onComplete.
    void Kill(TweenId id, bool complete = false);
    // Ends every tween of the owner, without completing them.
    void KillAll(const Object* owner);
    // True while the tween exists (waiting, running or paused).
    bool IsAlive(TweenId id) const;
    bool IsPaused(TweenId id) const;
    int count() const;

    // One step of the given game and real seconds.
    void Step(float scaledSeconds, float realSeconds);

private:
    // Stepped by the engine.
    void FrameStart() override;

    struct Running;
    Running* Find(TweenId id) const;
    void Advance(Running& t, float dt);
    void FinishRun(Running& t);

    std::vector<std::unique_ptr<Running>> tweens_;
    TweenId nextId_ = 1;
};

}  // namespace stel

#pragma once
// Base of the tween components a scene sets up: a value runs from 0 to 1 (forward) or from 1 to 0
// (reverse) over tweenTime after waitTime, and the derived component applies it. When enabled with
// autoPlay it plays forward; with isReverse it also plays reverse reverseWaitTime seconds after being
// enabled, which replaces a forward run still going.
#include "engine/core/MonoBehaviour.h"
#include "engine/tween/EaseType.h"
#include "engine/tween/TweenSettings.h"

namespace stel {

class GlideTween : public MonoBehaviour {
public:
    GlideTween() = default;
    // A copy starts with no tween of its own.
    GlideTween(const GlideTween& other);

    bool autoPlay = true;
    float waitTime = 0.0f;
    float tweenTime = 1.0f;
    bool isReverse = false;
    float reverseWaitTime = 0.0f;
    LoopType loopType = LoopType::none;
    EaseType easeType = EaseType::linear;
    bool ignoreTimescale = false;

    void OnEnable() override;
    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }
    // Holds the current run where it is, and lets it go on.
    void Pause();
    void Resume();
    // Ends the current run without completing it.
    void Stop();
    bool isPlaying() const;

protected:
    // A run starts (after its wait), steps, and reaches its end.
    virtual void OnTweenStart(bool /*forward*/) {}
    virtual void OnTweenUpdate(float /*value*/) {}
    virtual void OnTweenComplete(bool /*forward*/) {}

private:
    void Play(bool forward);
    TweenId tween_ = 0;
    TweenId reverseTimer_ = 0;
};

}  // namespace stel

/*
 * Turns the component's settings into runs on the current TweenRunner and remembers them by id.
 * One id holds the value run, the other the timer that later starts the reverse run, and each is
 * killed before it is replaced. The runner calls back into the virtual hooks, which derived
 * components override.
 */
#include "engine/tween/GlideTween.h"

#include "engine/tween/TweenRunner.h"

namespace stel {

// The two ids are left out and stay 0, so the copy cannot pause or kill the original's runs.
GlideTween::GlideTween(const GlideTween& other)
    : MonoBehaviour(other),
      autoPlay(other.autoPlay),
      waitTime(other.waitTime),
      tweenTime(other.tweenTime),
      isReverse(other.isReverse),
      reverseWaitTime(other.reverseWaitTime),
      loopType(other.loopType),
      easeType(other.easeType),
      ignoreTimescale(other.ignoreTimescale) {}

void GlideTween::OnEnable() {
    if (autoPlay) PlayForward();
    if (!isReverse) return;
    TweenRunner& runner = TweenRunner::current();
    runner.Kill(reverseTimer_);
    // A tween of no length serves as a plain timer: only its delay and its completion matter.
    TweenSettings timer;
    timer.duration = 0.0f;
    timer.delay = reverseWaitTime;
    timer.ignoreTimeScale = ignoreTimescale;
    timer.owner = this;
    // The reverse run has its own waitTime as well: with reverseWaitTime = 2 and waitTime = 0.5,
    // it starts moving after 2.5 seconds.
    timer.onComplete = [this] { PlayReverse(); };
    reverseTimer_ = runner.Play(std::move(timer));
}

void GlideTween::Play(bool forward) {
    TweenRunner& runner = TweenRunner::current();
    runner.Kill(tween_);
    TweenSettings settings;
    settings.from = forward ? 0.0f : 1.0f;
    settings.to = forward ? 1.0f : 0.0f;
    settings.duration = tweenTime;
    settings.delay = waitTime;
    settings.ease = easeType;
    settings.loop = loopType;
    settings.ignoreTimeScale = ignoreTimescale;
    settings.owner = this;
    settings.onStart = [this, forward] { OnTweenStart(forward); };
    settings.onUpdate = [this](float v) { OnTweenUpdate(v); };
    settings.onComplete = [this, forward] { OnTweenComplete(forward); };
    tween_ = runner.Play(std::move(settings));
}

void GlideTween::Pause() {
    TweenRunner::current().Pause(tween_);
}

void GlideTween::Resume() {
    TweenRunner::current().Resume(tween_);
}

void GlideTween::Stop() {
    TweenRunner::current().Kill(tween_);
}

// A paused run is alive but does not count as playing.
bool GlideTween::isPlaying() const {
    TweenRunner& runner = TweenRunner::current();
    return runner.IsAlive(tween_) && !runner.IsPaused(tween_);
}

}  // namespace stel

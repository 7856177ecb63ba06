/*
 * Keeps a list of tweens and moves each one forward by game or real time. Play stores a tween
 * under a fresh id; Step passes it to Advance, which checks the owner, counts off the delay, sends
 * the eased value to onUpdate and hands a finished run to FinishRun. Ended tweens are only marked
 * dead, and the end of Step erases them, so callbacks can start and kill tweens while the list is
 * being walked.
 */
#include "engine/tween/TweenRunner.h"

#include <algorithm>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Ease.h"

namespace stel {

// Held through unique_ptr, so the reference Step works with stays valid when a callback calls Play
// and the vector reallocates.
struct TweenRunner::Running {
    TweenId id;
    TweenSettings settings;
    detail::TokenPtr owner;  // null when the tween has no owner
    float elapsed = 0.0f;    // since the current run began, its delay included
    bool started = false;
    bool paused = false;
    bool dead = false;
    bool forward = true;  // a ping-pong run back goes from `to` to `from`

    // Progress is mirrored before easing, so the way back retraces the same curve. With a linear
    // ease from 10 to 20, progress 0.25 gives 12.5 forward and 17.5 on the way back.
    float ValueAt(float progress) const {
        float p = forward ? progress : 1.0f - progress;
        return Mathf::LerpUnclamped(settings.from, settings.to, Ease::Evaluate(settings.ease, p));
    }
};

namespace {
// Frame times summed in floats fall a hair short of round figures; this much short still counts as there.
constexpr float kTimeSlack = 1e-4f;

// No token means no owner, which never counts as gone; a token with a null object means the owner
// was destroyed.
bool OwnerGone(const detail::TokenPtr& owner) {
    return owner && !owner->object;
}

bool OwnerWaits(const detail::TokenPtr& owner) {
    if (!owner) return false;
    // Behaviours are tested first because their check also covers being enabled, which the
    // Component check leaves out.
    if (auto* b = dynamic_cast<Behaviour*>(owner->object)) return !b->isActiveAndEnabled();
    if (auto* c = dynamic_cast<Component*>(owner->object)) return !c->gameObject()->activeInHierarchy();
    if (auto* go = dynamic_cast<GameObject*>(owner->object)) return !go->activeInHierarchy();
    return false;
}
}  // namespace

TweenRunner::TweenRunner() = default;
TweenRunner::~TweenRunner() = default;

TweenRunner& TweenRunner::current() {
    return Engine::Get().GetSystem<TweenRunner>();
}

TweenId TweenRunner::Play(TweenSettings settings) {
    auto t = std::make_unique<Running>();
    t->id = nextId_++;
    if (settings.owner) t->owner = settings.owner->Token();
    // Negative times count as 0; a tween of zero duration goes straight to its end value in its
    // first step after the delay.
    settings.duration = std::max(settings.duration, 0.0f);
    settings.delay = std::max(settings.delay, 0.0f);
    t->settings = std::move(settings);
    tweens_.push_back(std::move(t));
    return tweens_.back()->id;
}

TweenRunner::Running* TweenRunner::Find(TweenId id) const {
    for (const auto& t : tweens_)
        if (t->id == id && !t->dead) return t.get();
    return nullptr;
}

void TweenRunner::Pause(TweenId id) {
    if (Running* t = Find(id)) t->paused = true;
}

void TweenRunner::Resume(TweenId id) {
    if (Running* t = Find(id)) t->paused = false;
}

void TweenRunner::Kill(TweenId id, bool complete) {
    Running* t = Find(id);
    if (!t) return;
    // Marked before the callbacks run, so a nested Kill of the same id finds nothing and cannot
    // complete it twice.
    t->dead = true;
    if (!complete || OwnerGone(t->owner)) return;
    // Uses the direction of the current run, so a ping-pong tween on its way back completes at
    // `from`.
    if (t->settings.onUpdate) t->settings.onUpdate(t->ValueAt(1.0f));
    if (t->settings.onComplete) t->settings.onComplete();
}

void TweenRunner::KillAll(const Object* owner) {
    for (auto& t : tweens_)
        if (t->owner && t->owner->object == owner) t->dead = true;
}

bool TweenRunner::IsAlive(TweenId id) const {
    return Find(id) != nullptr;
}

bool TweenRunner::IsPaused(TweenId id) const {
    Running* t = Find(id);
    return t && t->paused;
}

int TweenRunner::count() const {
    // Dead tweens stay in the list until a step ends, so they are left out here.
    return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(), [](auto& t) { return !t->dead; }));
}

void TweenRunner::FrameStart() {
    Step(Time::deltaTime, Time::unscaledDeltaTime);
}

void TweenRunner::Step(float scaledSeconds, float realSeconds) {
    // Callbacks may start or kill tweens: new ones wait for the next step, killed ones go at the end.
    const std::size_t n = tweens_.size();
    // Goes by index because a callback that calls Play may reallocate the vector, which would
    // invalidate iterators.
    for (std::size_t i = 0; i < n; ++i) {
        Running& t = *tweens_[i];
        if (t.dead || t.paused) continue;
        Advance(t, t.settings.ignoreTimeScale ? realSeconds : scaledSeconds);
    }
    std::erase_if(tweens_, [](const auto& t) { return t->dead; });
}

void TweenRunner::Advance(Running& t, float dt) {
    if (OwnerGone(t.owner)) {
        t.dead = true;
        return;
    }
    // Returns before time is added, so both the delay and the run stand still while the owner is
    // inactive.
    if (OwnerWaits(t.owner)) return;
    t.elapsed += dt;
    if (t.elapsed < t.settings.delay - kTimeSlack) return;
    if (!t.started) {
        t.started = true;
        if (t.settings.onStart) t.settings.onStart();
        // onStart may have killed this tween; it must then get no update.
        if (t.dead) return;
    }
    // The slack can let a run begin just before its delay is over, which would make this slightly
    // negative.
    float run = std::max(t.elapsed - t.settings.delay, 0.0f);
    bool ended = run >= t.settings.duration - kTimeSlack;
    // With delay 0.5, duration 2 and 1.5 seconds elapsed, run is 1.0 and progress 0.5. A zero
    // duration has always ended by now, so it is never divided by.
    float progress = ended ? 1.0f : run / t.settings.duration;
    if (t.settings.onUpdate) t.settings.onUpdate(t.ValueAt(progress));
    if (ended && !t.dead) FinishRun(t);
}

void TweenRunner::FinishRun(Running& t) {
    // The time past the end starts the next run, so loops keep their pace whatever the frame rate.
    float over = std::min(t.elapsed - t.settings.delay - t.settings.duration, t.settings.duration);
    // State is settled before onComplete, so the callback sees a tween without loops as no longer
    // alive, and killing a looping one from there holds.
    if (t.settings.loop == LoopType::none) t.dead = true;
    if (t.settings.loop == LoopType::pingPong) t.forward = !t.forward;
    // With no delay and duration 1, ending at 1.1 starts the next run at 0.1. The excess is capped
    // at one duration, so a very long frame does not queue up many runs. With a delay, the excess
    // counts towards it.
    t.elapsed = std::max(over, 0.0f);
    if (t.settings.onComplete) t.settings.onComplete();
}

}  // namespace stel

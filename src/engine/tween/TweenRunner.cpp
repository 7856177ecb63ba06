#include "engine/tween/TweenRunner.h"

#include <algorithm>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Ease.h"

namespace stel {

struct TweenRunner::Running {
    TweenId id;
    TweenSpec spec;
    detail::TokenPtr owner;  // null when the tween has no owner
    float elapsed = 0.0f;    // since the current run began, its delay included
    bool started = false;
    bool paused = false;
    bool dead = false;
    bool forward = true;  // a ping-pong run back goes from `to` to `from`

    float ValueAt(float progress) const {
        float p = forward ? progress : 1.0f - progress;
        return Mathf::LerpUnclamped(spec.from, spec.to, Ease::Evaluate(spec.ease, p));
    }
};

namespace {
// Frame times summed in floats fall a hair short of round figures; this much short still counts as there.
constexpr float kTimeSlack = 1e-4f;

bool OwnerGone(const detail::TokenPtr& owner) {
    return owner && !owner->object;
}

bool OwnerWaits(const detail::TokenPtr& owner) {
    if (!owner) return false;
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

TweenId TweenRunner::Play(TweenSpec spec) {
    auto t = std::make_unique<Running>();
    t->id = nextId_++;
    if (spec.owner) t->owner = spec.owner->Token();
    spec.duration = std::max(spec.duration, 0.0f);
    spec.delay = std::max(spec.delay, 0.0f);
    t->spec = std::move(spec);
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
    t->dead = true;
    if (!complete || OwnerGone(t->owner)) return;
    if (t->spec.onUpdate) t->spec.onUpdate(t->ValueAt(1.0f));
    if (t->spec.onComplete) t->spec.onComplete();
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
    return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(), [](auto& t) { return !t->dead; }));
}

void TweenRunner::FrameStart() {
    Step(Time::deltaTime, Time::unscaledDeltaTime);
}

void TweenRunner::Step(float scaledSeconds, float realSeconds) {
    // Callbacks may start or kill tweens: new ones wait for the next step, killed ones go at the end.
    const std::size_t n = tweens_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Running& t = *tweens_[i];
        if (t.dead || t.paused) continue;
        Advance(t, t.spec.ignoreTimeScale ? realSeconds : scaledSeconds);
    }
    std::erase_if(tweens_, [](const auto& t) { return t->dead; });
}

void TweenRunner::Advance(Running& t, float dt) {
    if (OwnerGone(t.owner)) {
        t.dead = true;
        return;
    }
    if (OwnerWaits(t.owner)) return;
    t.elapsed += dt;
    if (t.elapsed < t.spec.delay - kTimeSlack) return;
    if (!t.started) {
        t.started = true;
        if (t.spec.onStart) t.spec.onStart();
        if (t.dead) return;
    }
    float run = std::max(t.elapsed - t.spec.delay, 0.0f);
    bool ended = run >= t.spec.duration - kTimeSlack;
    float progress = ended ? 1.0f : run / t.spec.duration;
    if (t.spec.onUpdate) t.spec.onUpdate(t.ValueAt(progress));
    if (ended && !t.dead) FinishRun(t);
}

void TweenRunner::FinishRun(Running& t) {
    // The time past the end starts the next run, so loops keep their pace whatever the frame rate.
    float over = std::min(t.elapsed - t.spec.delay - t.spec.duration, t.spec.duration);
    if (t.spec.loop == LoopType::none) t.dead = true;
    if (t.spec.loop == LoopType::pingPong) t.forward = !t.forward;
    t.elapsed = std::max(over, 0.0f);
    if (t.spec.onComplete) t.spec.onComplete();
}

}  // namespace stel

/*
 * Builds vector tweens on top of the runner's float tweens. Each public method picks a start
 * vector, an end vector and a setter, and one shared helper wraps them in an update callback for
 * the current runner. Start values are read when the method is called, so a delay or a later
 * change to the object does not alter them.
 */
#include "engine/tween/TransformTween.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TweenRunner.h"

namespace stel {

namespace {
// A 0..1 tween that lerps a vector and hands it to apply.
template <typename Apply>
TweenId Vector(Transform* target, Vector3 from, Vector3 to, float duration, EaseType ease, Apply apply) {
    TweenSettings settings;
    settings.duration = duration;
    settings.ease = ease;
    // The callback below keeps a raw pointer to the target; the runner checks this owner before
    // each update and drops the tween once the owner is gone.
    settings.owner = target->gameObject();
    settings.onUpdate = [target, from, to, apply](float t) { apply(target, from + (to - from) * t); };
    return TweenRunner::current().Play(std::move(settings));
}

void SetScale(Transform* t, Vector3 v) {
    t->SetLocalScale(v);
}
void SetPosition(Transform* t, Vector3 v) {
    t->SetLocalPosition(v);
}
}  // namespace

TweenId TransformTween::ScaleTo(Transform* target, Vector3 to, float duration, EaseType ease) {
    return Vector(target, target->localScale(), to, duration, ease, SetScale);
}

TweenId TransformTween::ScaleFrom(Transform* target, Vector3 from, float duration, EaseType ease) {
    // Read before the jump below, or the tween would end at `from` too.
    Vector3 to = target->localScale();
    target->SetLocalScale(from);
    return Vector(target, from, to, duration, ease, SetScale);
}

TweenId TransformTween::MoveLocalTo(Transform* target, Vector3 to, float duration, EaseType ease) {
    return Vector(target, target->localPosition(), to, duration, ease, SetPosition);
}

}  // namespace stel

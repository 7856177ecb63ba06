#include "frontend/ScaleSample.h"

#include "engine/tween/TweenRunner.h"

namespace stel {

void ScaleSample::OnEnable() {
    TweenRunner& runner = TweenRunner::current();
    // A run cut short by a disable jumps to its end, so the size grown to stays the object's own.
    if (tween_ && runner.IsAlive(tween_)) runner.Kill(tween_, true);
    const Vector3 to = transform()->localScale();
    const Vector3 from{0.0f, 0.0f, to.z};
    Ref<Transform> target(transform());
    TweenSettings settings;
    settings.duration = 1.0f;
    settings.ease = EaseType::easeInOutExpo;
    settings.owner = this;
    settings.onUpdate = [target, from, to](float t) {
        if (target) target->SetLocalScale(from + (to - from) * t);
    };
    transform()->SetLocalScale(from);
    tween_ = runner.Play(std::move(settings));
}

}  // namespace stel

#pragma once
// Ready-made tweens of an object's local scale and position; each belongs to the object, so it waits
// while the object is inactive and ends with it.
#include "engine/core/Math.h"
#include "engine/tween/EaseType.h"
#include "engine/tween/TweenSettings.h"

namespace stel {

class Transform;

class TransformTween {
public:
    static TweenId ScaleTo(Transform* target, Vector3 to, float duration, EaseType ease = EaseType::linear);
    // Jumps to `from` and grows (or shrinks) back to the scale it had.
    static TweenId ScaleFrom(Transform* target, Vector3 from, float duration,
                             EaseType ease = EaseType::linear);
    static TweenId MoveLocalTo(Transform* target, Vector3 to, float duration,
                               EaseType ease = EaseType::linear);
};

}  // namespace stel

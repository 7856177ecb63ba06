#pragma once
// Scales its object from valueFrom to valueTo as the tween runs, raising onStart and onComplete.
#include "engine/core/Math.h"
#include "engine/tween/GlideTween.h"
#include "engine/ui/Event.h"

namespace stel {

class GlideScale : public GlideTween {
public:
    Vector3 valueFrom = Vector3::zero();
    Vector3 valueTo = Vector3::one();
    Event<> onStart;
    Event<> onComplete;

protected:
    void OnTweenStart(bool forward) override;
    void OnTweenUpdate(float value) override;
    void OnTweenComplete(bool forward) override;
};

}  // namespace stel

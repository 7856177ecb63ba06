#include "frontend/GlideScale.h"

namespace stel {

// A forward run raises its events only on a tween that does not also play back; a reverse run always.
void GlideScale::OnTweenStart(bool forward) {
    if (forward && isReverse) return;
    if (forward) OnTweenUpdate(0.0f);
    onStart.Invoke();
}

void GlideScale::OnTweenUpdate(float value) {
    transform()->SetLocalScale(valueFrom + (valueTo - valueFrom) * value);
}

void GlideScale::OnTweenComplete(bool forward) {
    if (forward && isReverse) return;
    onComplete.Invoke();
}

}  // namespace stel

/*
 * Publishes the target's scale to the shared MConstants and passes the animation speed to the
 * animator each time the component is enabled.
 */
#include "match/TargetController.h"

#include "engine/anim/Animator.h"
#include "match/MConstants.h"

namespace stel {

void TargetController::OnEnable() {
    MConstants::TARGET_SCALE = TargetScale;
    if (targetAnimator) targetAnimator->speed = animationSpeed;
}

}  // namespace stel

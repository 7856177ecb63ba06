/*
 * Sets the weights and goals of both hands on each inverse-kinematics pass, pairing IKPoints by
 * index with left, then right.
 */
#include "match/creatures/AnimationIK.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"

namespace stel {

void AnimationIK::OnAnimatorIK(int) {
    auto* animator = GetComponent<Animator>();
    if (!animator) return;
    const AvatarIKGoal goals[2] = {AvatarIKGoal::LeftHand, AvatarIKGoal::RightHand};
    for (int i = 0; i < 2; ++i) {
        const Transform* target = i < static_cast<int>(IKPoints.size()) ? IKPoints[i].get() : nullptr;
        // Written even when off, because a weight of 0 is what returns the hand to the animation.
        const float weight = ikActive ? 1.0f : 0.0f;
        animator->SetIKPositionWeight(goals[i], weight);
        animator->SetIKRotationWeight(goals[i], weight);
        if (ikActive && target) {
            animator->SetIKPosition(goals[i], target->position());
            animator->SetIKRotation(goals[i], target->rotation());
        }
    }
}

}  // namespace stel

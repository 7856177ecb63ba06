#pragma once
// Puts an animated character's hands on their targets (a rifle's grip and fore-end) in its animator's
// inverse-kinematics pass, or leaves them to the animation when off.
#include <vector>

#include "engine/anim/AnimatorIK.h"
#include "engine/core/MonoBehaviour.h"

namespace stel {

class Animator;
class Transform;

class AnimationIK : public MonoBehaviour, public AnimatorIKHandler {
public:
    bool ikActive = false;
    std::vector<Ref<Transform>> IKPoints;  // left hand target, right hand target

    void OnAnimatorIK(int layerIndex) override;
};

}  // namespace stel

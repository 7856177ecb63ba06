#pragma once
// Hand placement after an animator's pose: each hand goal has a target and weights, and a two-bone
// chain (upper arm, forearm, hand) that is bent to reach it.
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace stel {

class Transform;

enum class AvatarIKGoal : int { LeftHand = 2, RightHand = 3 };

// Behaviours of an animated object that set the goals in the animator's inverse-kinematics pass.
class AnimatorIKHandler {
public:
    virtual ~AnimatorIKHandler() = default;
    virtual void OnAnimatorIK(int layerIndex) = 0;
};

struct IKChain {
    Ref<Transform> upper, lower, end;
};

struct IKGoal {
    Vector3 position;
    Quaternion rotation;
    float positionWeight = 0.0f;
    float rotationWeight = 0.0f;
    IKChain chain;
};

namespace TwoBoneIK {
// Bends upper and lower so that end comes as near target as the bones reach, keeping the bend on the
// side the elbow already points to; weight 0 leaves the pose, 1 reaches fully.
void Solve(const IKChain& chain, Vector3 target, float weight);
}  // namespace TwoBoneIK

}  // namespace stel

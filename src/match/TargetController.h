#pragma once
// A target assembly: publishes its scale for the wind and bullet holes and sets its animation speed.
#include "engine/core/MonoBehaviour.h"

namespace stel {

class Animator;

class TargetController : public MonoBehaviour {
public:
    float TargetScale = 1.0f;
    Ref<Animator> targetAnimator;
    float animationSpeed = 0.2f;

    void OnEnable() override;
};

}  // namespace stel

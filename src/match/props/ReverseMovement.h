#pragma once
// Turns an auto-rotating prop back the other way when it meets a "ReversCollider".
#include "engine/core/MonoBehaviour.h"

namespace stel {

class AutoMoveAndRotate;

class ReverseMovement : public MonoBehaviour {
public:
    float time = 2.0f;  // kept for the scenes that set it
    Ref<AutoMoveAndRotate> autoMoveAndRotate;

    void OnCollisionEnter(const Collision& collision) override;
    void ReveseRoatation();
};

}  // namespace stel

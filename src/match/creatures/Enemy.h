#pragma once
// A wandering creature: now and then it thinks again, picking a spot to run to or deciding to stand,
// turns toward the spot, and runs there on its character controller, falling when nothing holds it up.
#include <string>

#include "engine/core/Math.h"
#include "engine/core/MonoBehaviour.h"

namespace stel {

class Animation;
class CharacterController;

class Enemy : public MonoBehaviour {
public:
    static constexpr int kRun = 0;
    static constexpr int kIdle = 1;

    float Speed = 3.0f;
    float Slip = 10.0f;
    float GravityMult = 1.0f;
    float PatolDistance = 200.0f;  // how far from where it started it may wander, along x and z
    float AiDelayMin = 1.0f;
    float AiDelayMax = 10.0f;
    float DistanceToGround = 0.1f;
    std::string RunPose = "Run";
    std::string IdlePose = "Idle";
    int state = kIdle;
    float timethink = 0.0f;
    Vector3 targetPosition;
    Vector3 moveDirection;
    float fallvelocity = 0.0f;
    bool isGrounded = false;
    Vector3 patrolCentre;

    void Start() override;
    void Update() override;
    // A creature held still (a shot on its way) stops its legs too.
    void OnEnable() override;
    void OnDisable() override;

private:
    void Think();
    bool TouchesGround() const;
    void Pose(const std::string& name);

    Ref<CharacterController> controller_;
    Ref<Animation> animation_;
};

}  // namespace stel

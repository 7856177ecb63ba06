/*
 * Moves a creature by a timer that picks a new goal and state, and a per-frame step that turns,
 * blends the direction and applies gravity. Start stores the components and the patrol centre that
 * Think and Update rely on. The pose follows state, while falling is worked out separately, so a
 * standing creature drops too.
 */
#include "match/creatures/Enemy.h"

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"

namespace stel {

namespace {
constexpr float kTurnRate = 5.0f;
constexpr float kFade = 0.3f;
constexpr float kGravity = 90.0f;
}  // namespace

void Enemy::Start() {
    controller_ = GetComponent<CharacterController>();
    animation_ = GetComponent<Animation>();
    patrolCentre = transform()->position();
    Pose(IdlePose);
}

// animation_ is found in Start, so an enabling before that has nothing to switch.
void Enemy::OnEnable() {
    if (animation_) animation_->SetEnabled(true);
}

void Enemy::OnDisable() {
    if (animation_) animation_->SetEnabled(false);
}

void Enemy::Pose(const std::string& name) {
    if (animation_) animation_->CrossFade(name, kFade);
}

// The spot lies around where the creature started, so it wanders its own patch of ground.
void Enemy::Think() {
    targetPosition = {patrolCentre.x + Random::Range(-PatolDistance, PatolDistance),
                      transform()->position().y,
                      patrolCentre.z + Random::Range(-PatolDistance, PatolDistance)};
    timethink = Random::Range(AiDelayMin, AiDelayMax);
    state = Random::Range(0, 2);
}

bool Enemy::TouchesGround() const {
    if (controller_ && controller_->isGrounded()) return true;
    // Cast from just under the capsule, so the creature's own parts are not taken for ground.
    const float below = controller_ ? controller_->height * 0.5f * transform()->lossyScale().y : 0.0f;
    // With height 2, scale 1 and the default DistanceToGround, the ray starts 0.95 below the
    // position and ends 1.15 below it.
    const Vector3 feet = transform()->position() + Vector3{0.0f, -below + 0.05f, 0.0f};
    return Physics::Raycast(feet, Vector3::down(), DistanceToGround + 0.1f);
}

void Enemy::Update() {
    const float dt = Time::deltaTime;
    // timethink starts at 0, so the first Update already picks a goal.
    if (timethink <= 0.0f)
        Think();
    else
        timethink -= dt;
    isGrounded = TouchesGround();

    Vector3 toTarget = targetPosition - transform()->position();
    // Height is dropped so the creature turns only about the vertical axis and does not tilt. The
    // length check below avoids a look rotation from a zero vector.
    toTarget.y = 0.0f;
    if (toTarget.magnitude() > 1e-3f)
        transform()->SetRotation(
            Quaternion::Slerp(transform()->rotation(), Quaternion::LookRotation(toTarget), kTurnRate * dt));
    if (state == kRun) {
        Pose(RunPose);
        // At dt 0.02 and Slip 10 the direction moves a fifth of the way to the goal; the cap at 1
        // stops a long frame from overshooting.
        moveDirection = Vector3::Lerp(moveDirection, toTarget.normalized(), std::min(Slip * dt, 1.0f));
    } else {
        Pose(IdlePose);
        moveDirection = Vector3::zero();
    }
    // Off the ground at dt 0.02 the first frame gives -1.8. Speed scales the fall as well, so at
    // Speed 3 the creature drops 0.108 in that frame.
    fallvelocity = isGrounded ? 0.0f : fallvelocity - kGravity * GravityMult * dt;
    const Vector3 motion =
        Vector3{moveDirection.x * Speed, fallvelocity * Speed, moveDirection.z * Speed} * dt;
    if (controller_)
        controller_->Move(motion);
    else
        transform()->SetPosition(transform()->position() + motion);
}

}  // namespace stel

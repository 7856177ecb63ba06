/*
 * Drops a body as a ragdoll and stands it up again. Start records the local pose of each rigidbody
 * under the object and makes them kinematic; OnDead frees them with a shared push, and Revive puts
 * the recorded pose back. isDead pairs the two, so a second OnDead, or a Revive without a fall,
 * does nothing.
 */
#include "match/creatures/RagDollManager.h"

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/ForceMode.h"
#include "engine/physics/Rigidbody.h"

namespace stel {

std::vector<Rigidbody*> RagDollManager::Bodies() const {
    return gameObject()->GetComponentsInChildren<Rigidbody>(true);
}

void RagDollManager::Hold(bool held) {
    for (Rigidbody* body : Bodies())
        body->isKinematic = held;
}

void RagDollManager::Start() {
    for (Rigidbody* body : Bodies())
        pose_.push_back({Ref<Transform>(body->transform()), body->transform()->localPosition(),
                         body->transform()->localRotation()});
    Hold(true);
}

void RagDollManager::OnDead() {
    if (isDead) return;
    isDead = true;
    if (playerId == 1) force = {-1.0f, 0.5f, 0.0f};
    if (playerId == 0) force = {1.0f, 0.5f, 0.0f};
    // Animation must stop before the parts are let go, or it would keep writing its own pose over
    // the fall.
    if (auto* animator = GetComponent<Animator>()) animator->SetEnabled(false);
    if (auto* animation = GetComponent<Animation>()) animation->SetEnabled(false);
    Hold(false);
    // One push for every part at once, so the body falls as a whole.
    for (Rigidbody* body : Bodies())
        body->AddForce(force, ForceMode::VelocityChange);
    Time::timeScale = kSlowMotion;
    // At half speed, 0.5 s of scaled time lasts one real second.
    Invoke("ResetTimeScale", kSlowSeconds, [this] { ResetTimeScale(); });
}

void RagDollManager::ResetTimeScale() {
    Time::timeScale = 1.0f;
}

void RagDollManager::Revive() {
    if (!isDead) return;
    isDead = false;
    // Kinematic first, so physics no longer moves the parts while the pose is restored.
    Hold(true);
    for (const Pose& p : pose_) {
        if (!p.part) continue;
        p.part->SetLocalPosition(p.position);
        p.part->SetLocalRotation(p.rotation);
    }
    if (auto* animator = GetComponent<Animator>()) animator->SetEnabled(true);
    if (auto* animation = GetComponent<Animation>()) animation->SetEnabled(true);
}

}  // namespace stel

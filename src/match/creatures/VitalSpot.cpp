/*
 * Turns a hit on this part into a fall of the whole creature: the base class handles the hit
 * first, then the RagDollManager found up the hierarchy drops the body, and StandUp undoes it
 * after kDownSeconds.
 */
#include "match/creatures/VitalSpot.h"

#include "engine/core/GameObject.h"
#include "engine/physics/CharacterController.h"
#include "match/creatures/RagDollController.h"
#include "match/creatures/RagDollManager.h"

namespace stel {

namespace {
void Walker(GameObject* creature, bool on) {
    if (auto* walker = creature->GetComponent<CharacterController>()) walker->SetEnabled(on);
}
}  // namespace

void VitalSpot::OnHit(const RaycastHit& hit, SC_Bullet& bullet) {
    SC_BulletTarget::OnHit(hit, bullet);
    auto* body = gameObject()->GetComponentInParent<RagDollManager>();
    // A hit on a creature already down runs only the base handling, so no second StandUp is
    // queued.
    if (!body || body->isDead) return;
    Walker(body->gameObject(), false);  // the parts fall freely, not against the walking capsule
    if (auto* parts = body->GetComponent<RagDollController>()) parts->RagdollIn();
    body->OnDead();
    Invoke("StandUp", kDownSeconds, [this] { StandUp(); });
}

void VitalSpot::StandUp() {
    auto* body = gameObject()->GetComponentInParent<RagDollManager>();
    if (!body) return;
    if (auto* parts = body->GetComponent<RagDollController>()) parts->ActivateRagdollParts(false);
    body->Revive();
    // The capsule returns last, once the parts are back in their standing pose.
    Walker(body->gameObject(), true);
}

}  // namespace stel

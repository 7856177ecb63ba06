/*
 * Turns a hit on a vital part into a fall and a later recovery. OnHit finds the RagDollManager
 * above the part, swaps the walking capsule for the ragdoll and schedules StandUp, which puts the
 * parts back and revives the creature before the capsule is switched on again.
 */
#include "match/creatures/VitalSpot.h"

#include "engine/core/GameObject.h"
#include "engine/physics/CharacterController.h"
#include "match/PlayerInputController.h"
#include "match/SC_Bullet.h"
#include "match/creatures/Quarry.h"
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
    // While isDead is set, another hit gets only the base target's handling: no second StandUp is
    // queued and onFelled is not invoked again.
    if (!body || body->isDead) return;
    Walker(body->gameObject(), false);  // the parts fall freely, not against the walking capsule
    if (auto* parts = body->GetComponent<RagDollController>()) parts->RagdollIn();
    body->OnDead();
    Invoke("StandUp", kDownSeconds, [this] { StandUp(); });
    // Only the player's own shots count as the player's hunt.
    const PlayerInputController* hunter = bullet.playerContoller.get();
    if (auto* quarry = body->GetComponent<Quarry>(); quarry && hunter && hunter->IsMineAndHuman())
        quarry->onFelled.Invoke(*quarry);
}

void VitalSpot::StandUp() {
    auto* body = gameObject()->GetComponentInParent<RagDollManager>();
    if (!body) return;
    if (auto* parts = body->GetComponent<RagDollController>()) parts->ActivateRagdollParts(false);
    body->Revive();
    Walker(body->gameObject(), true);
}

}  // namespace stel

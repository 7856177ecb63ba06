/*
 * On contact puts its rigidbody back in the thrower's queue, hides itself, then asks the thrower
 * to resume if it had run dry.
 */
#include "match/props/ReuseBottle.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "match/props/ThrowBottles.h"

namespace stel {

void ReuseBottle::OnCollisionEnter(const Collision&) {
    if (!bottlesList) return;
    if (auto* body = gameObject()->GetComponent<Rigidbody>()) bottlesList->bottles.emplace_back(body);
    gameObject()->SetActive(false);
    bottlesList->InitThwoBottleAgain();
}

}  // namespace stel

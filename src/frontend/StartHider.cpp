/*
 * Compares the tag of the entering collider's object and deactivates its own object on a match.
 */
#include "frontend/StartHider.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

namespace stel {

void StartHider::OnTriggerEnter(Collider* other) {
    if (other && other->gameObject()->tag == PlayerTag) gameObject()->SetActive(false);
}

}  // namespace stel

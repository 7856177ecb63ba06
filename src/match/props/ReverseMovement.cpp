/*
 * Flips the sign of the linked mover's rotation on contact with an object tagged "ReversCollider";
 * a second contact flips it back, and linear movement is untouched.
 */
#include "match/props/ReverseMovement.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collision.h"
#include "match/props/AutoMoveAndRotate.h"

namespace stel {

void ReverseMovement::OnCollisionEnter(const Collision& collision) {
    if (collision.gameObject && collision.gameObject->tag == "ReversCollider") ReveseRoatation();
}

void ReverseMovement::ReveseRoatation() {
    if (autoMoveAndRotate)
        autoMoveAndRotate->rotateDegreesPerSecond = -autoMoveAndRotate->rotateDegreesPerSecond;
}

}  // namespace stel

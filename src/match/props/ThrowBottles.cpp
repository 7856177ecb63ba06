/*
 * Works as a self-renewing chain of delayed calls: ThrowBottle launches the front bottle and
 * schedules the next throw while bottles remain. When the queue runs empty, isDone marks the chain
 * as stopped, and InitThwoBottleAgain restarts it after a bottle has been put back.
 */
#include "match/props/ThrowBottles.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/Rigidbody.h"

namespace stel {

void ThrowBottles::Start() {
    Invoke("ThrowBottle", timeToThrow, [this] { ThrowBottle(); });
}

void ThrowBottles::ThrowBottle() {
    while (!bottles.empty() && !bottles.front())
        bottles.erase(bottles.begin());
    if (bottles.empty()) {
        isDone = true;
        return;
    }
    Rigidbody* bottle = bottles.front().get();
    bottles.erase(bottles.begin());
    bottle->transform()->SetPositionAndRotation(transform()->position(), transform()->rotation());
    bottle->gameObject()->SetActive(true);
    bottle->isKinematic = false;
    // A returned bottle would otherwise carry the speed of its last flight into the throw.
    bottle->SetVelocity(Vector3::zero());
    const float force = Random::Range(bulletSpeed - 0.5f * RandomValue, bulletSpeed + RandomValue);
    bottle->AddForce(transform()->forward() * force);
    if (bottles.empty())
        isDone = true;
    else
        Invoke("ThrowBottle", timeToThrow, [this] { ThrowBottle(); });
}

void ThrowBottles::InitThwoBottleAgain() {
    // Until isDone is set a throw is still pending; restarting then would run two chains side by
    // side.
    if (!isDone) return;
    isDone = false;
    Invoke("ThrowBottle", timeToThrow, [this] { ThrowBottle(); });
}

}  // namespace stel

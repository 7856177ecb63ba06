/*
 * Detaches the effect and the parts, blasts the parts outward, and queues DeactiveteObjects to
 * hide and destroy them. Explode waits 10 s and also hides partsToDeactive; ExplodeButNotParent
 * pushes harder and waits 5 s.
 */
#include "match/props/ExplosionController.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"

namespace stel {

namespace {
constexpr float kRadius = 20.0f;
}

void ExplosionController::Blast(float impulsePerMass, float upwardsModifier) {
    if (particle) {
        particle->transform()->SetParent(nullptr, true);
        particle->SetActive(true);
    }
    const Vector3 centre = transform()->position();
    for (auto& part : partsToExplode) {
        if (!part) continue;
        part->transform()->SetParent(nullptr, true);
        if (auto* body = part->GetComponent<Rigidbody>()) {
            body->isKinematic = false;
            // Multiplying the impulse by mass cancels mass out: light and heavy parts gain the
            // same speed at the same distance.
            body->AddExplosionForce(impulsePerMass * body->mass, centre, kRadius, upwardsModifier,
                                    ForceMode::Impulse);
        }
    }
}

void ExplosionController::Explode() {
    Blast(15.0f, 20.0f);
    for (auto& part : partsToDeactive)
        SetActiveIfAlive(part, false);
    Invoke("DeactiveteObjects", 10.0f, [this] { DeactiveteObjects(); });
}

void ExplosionController::ExplodeButNotParent() {
    Blast(25.0f, 40.0f);
    Invoke("DeactiveteObjects", 5.0f, [this] { DeactiveteObjects(); });
}

void ExplosionController::DeactiveteObjects() {
    if (particle) {
        particle->SetActive(false);
        Destroy(particle.get(), 0.1f);
    }
    for (std::size_t i = 0; i < partsToExplode.size(); ++i) {
        if (!partsToExplode[i]) continue;
        partsToExplode[i]->SetActive(false);
        // Destruction is spread out by half a second per index: part 0 at once, part 3 after 1.5
        // s.
        Destroy(partsToExplode[i].get(), 0.5f * static_cast<float>(i));
    }
}

}  // namespace stel

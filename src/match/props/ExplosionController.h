#pragma once
// Blows a prop apart: shows the effect, throws the parts away from here, and clears them afterwards.
// Scenes call it (animation events, buttons).
#include <vector>

#include "engine/core/MonoBehaviour.h"

namespace stel {

class ExplosionController : public MonoBehaviour {
public:
    Ref<GameObject> particle;
    std::vector<Ref<GameObject>> partsToExplode;
    std::vector<Ref<GameObject>> partsToDeactive;

    void Explode();
    void ExplodeButNotParent();
    void DeactiveteObjects();

private:
    void Blast(float impulsePerMass, float upwardsModifier);
};

}  // namespace stel

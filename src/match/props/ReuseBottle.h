#pragma once
// A thrown bottle: whatever it meets, it goes back to its thrower to be thrown again.
#include "engine/core/MonoBehaviour.h"

namespace stel {

class ThrowBottles;

class ReuseBottle : public MonoBehaviour {
public:
    Ref<ThrowBottles> bottlesList;

    void OnCollisionEnter(const Collision& collision) override;
};

}  // namespace stel

#pragma once
// Switches its own object off when the player's collider enters its trigger.
#include "engine/core/MonoBehaviour.h"

namespace stel {

class StartHider : public MonoBehaviour {
public:
    static constexpr const char* PlayerTag = "PlayerCollider";

    void OnTriggerEnter(Collider* other) override;
};

}  // namespace stel

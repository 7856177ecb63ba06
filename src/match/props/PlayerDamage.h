#pragma once
// The damage a shooter's body would take; registered for scenes that read it, used by no rule.
#include "engine/core/MonoBehaviour.h"

namespace stel {

class PlayerDamage : public MonoBehaviour {
public:
    static inline Ref<PlayerDamage> instance;

    float damage = 0.0f;
    float hitDamage = 0.0f;

    void Awake() override { instance = this; }
};

}  // namespace stel

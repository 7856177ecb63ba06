#pragma once
// Removes the listed components when it wakes (desktop-only helpers in a phone build).
#include <vector>

#include "engine/core/MonoBehaviour.h"

namespace stel {

class MobileDisable : public MonoBehaviour {
public:
    std::vector<Ref<Component>> m_ObjectsToDisable;

    void Awake() override {
        for (const Ref<Component>& c : m_ObjectsToDisable)
            if (c) Destroy(c.get());
    }
};

}  // namespace stel

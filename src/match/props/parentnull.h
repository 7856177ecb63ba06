#pragma once
// Leaves its parent when created, keeping where it stands in the world.
#include "engine/core/MonoBehaviour.h"

namespace stel {

class parentnull : public MonoBehaviour {
public:
    void Awake() override { transform()->SetParent(nullptr, true); }
};

}  // namespace stel

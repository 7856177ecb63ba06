#pragma once
// The broken pieces of a plate: each flies off backwards when the pieces appear.
#include <vector>

#include "engine/core/MonoBehaviour.h"

namespace stel {

class Rigidbody;

class PlateEffect : public MonoBehaviour {
public:
    static constexpr float PieceImpulse = 10.0f;
    static constexpr float PieceLifetime = 4.0f;
    std::vector<Ref<Rigidbody>> rigidbodyList;

    void OnEnable() override;
};

}  // namespace stel

#pragma once
// The pieces something struck breaks into (a bottle's glass): each is flung from the strike, away from the
// shooter and out to its own side, and tumbles down to lie on the ground. They move by themselves, not
// by physics, so they push nothing and stop no bullet.
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/MonoBehaviour.h"

namespace stel {

class FlyingPieces : public MonoBehaviour {
public:
    std::vector<Ref<Transform>> pieces;
    float speed = 2.5f;         // units a second, along the strike and out to the sides
    float spin = 540.0f;        // degrees a second while in the air
    float groundHeight = 0.0f;  // world height the pieces come to rest at

    // The pieces leave from where they were placed, flung along this object's back (the strike faces it
    // toward the shooter) and out round it, one direction each.
    void Start() override;
    void Update() override;

private:
    std::vector<Vector3> velocities_;
};

}  // namespace stel

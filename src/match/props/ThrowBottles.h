#pragma once
// Throws its bottles one after another along its forward direction; bottles that come back (ReuseBottle)
// are thrown again, so the air never stays empty for long.
#include <vector>

#include "engine/core/MonoBehaviour.h"

namespace stel {

class Rigidbody;

class ThrowBottles : public MonoBehaviour {
public:
    float bulletSpeed = 20.0f;
    float RandomValue = 300.0f;
    float timeToThrow = 1.0f;
    std::vector<Ref<Rigidbody>> bottles;
    bool isDone = false;

    void Start() override;
    void ThrowBottle();
    void InitThwoBottleAgain();
};

}  // namespace stel

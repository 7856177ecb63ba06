#pragma once
// The screen granting a weapon as a reward: unlocks it once per showing of a new screen.
#include "engine/core/MonoBehaviour.h"

namespace stel {

class GunUnlocked : public MonoBehaviour {
public:
    Ref<GameObject> gunsCamera;
    int gunId = 1;

    void OnEnable() override;
    void OnTryNow();

private:
    bool granted_ = false;
};

}  // namespace stel

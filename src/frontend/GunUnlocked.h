#pragma once
// The screen granting a weapon as a reward: unlocks it once per showing of a new screen. In the menu it
// turns the carousel to the granted rifle.
#include "engine/core/MonoBehaviour.h"

namespace stel {

class CharacterSlectionMenuManager;

class GunUnlocked : public MonoBehaviour {
public:
    // The rifle the first win of rifle level 1 grants: the first one a fresh profile does not own.
    static constexpr int FirstWinGunId = 7;

    Ref<GameObject> gunsCamera;
    int gunId = 1;
    Ref<CharacterSlectionMenuManager> garage;  // optional: the carousel that shows the granted rifle

    void OnEnable() override;
    void OnTryNow();

private:
    bool granted_ = false;
};

}  // namespace stel

#pragma once
// The two-step rating prompt: first whether the player enjoys the game, then rate it or decline.
#include "engine/core/MonoBehaviour.h"

namespace stel {

class RateUIMenuManager : public MonoBehaviour {
public:
    Ref<GameObject> UI1;
    Ref<GameObject> UI2;

    void OnEnable() override;
    void enjoyingGame();
    void RateUSURL();
    void NeverShoRateUS();
    void closeRateUs();
};

}  // namespace stel

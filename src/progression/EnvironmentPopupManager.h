#pragma once
// The price confirmation of an environment (CurrentEnvironment). The shortfall form of the same dialog
// tells how much gold the purchase is missing and how much the player has.
#include "engine/core/MonoBehaviour.h"

namespace stel {

class Text;

class EnvironmentPopupManager : public MonoBehaviour {
public:
    Ref<Text> requiredCoins;
    Ref<Text> totalCoins;      // the shortfall form only
    bool isShortfall = false;  // authored per instance

    void OnEnable() override;
};

}  // namespace stel

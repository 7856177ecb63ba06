#pragma once
// The price of the weapon on offer, to confirm before buying or upgrading it.
#include "engine/core/MonoBehaviour.h"

namespace stel {

class Text;

class CarUnlockPopupMenu : public MonoBehaviour {
public:
    Ref<Text> requiredCoins;
    bool isUpgrade = false;  // this instance shows the upgrade price, else the purchase price

    void OnEnable() override;
};

}  // namespace stel

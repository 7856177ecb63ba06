#pragma once
// Tells how much cash the upgrade of the weapon in use is missing; fills itself each time it is shown.
#include "engine/core/MonoBehaviour.h"

namespace stel {

class Text;

class OutOfGoldMenu : public MonoBehaviour {
public:
    Ref<Text> totalCoins;
    Ref<Text> requiredCoins;

    void OnEnable() override;
};

}  // namespace stel

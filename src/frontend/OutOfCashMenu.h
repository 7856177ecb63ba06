#pragma once
// Tells how much gold a weapon purchase or upgrade is missing; fills itself each time it is shown.
#include "engine/core/MonoBehaviour.h"

namespace stel {

class Text;

class OutOfCashMenu : public MonoBehaviour {
public:
    // Set by the menu before it opens the dialog: a purchase when true, an upgrade when false.
    static inline bool isCarBuy = false;

    Ref<Text> totalCoins;
    Ref<Text> requiredCoins;

    void OnEnable() override;
};

}  // namespace stel

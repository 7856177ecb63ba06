#pragma once
// The generic reward a rewarded video opens: shows Reward and pays it on claim.
#include "engine/core/MonoBehaviour.h"

namespace stel {

class Text;
class SlidingNumber;

class CongratsPopup : public MonoBehaviour {
public:
    int Reward = 50;
    int NitosReward = 4;
    Ref<Text> requiredCoins;
    Ref<SlidingNumber> goldDisplay;  // the main menu's gold figure

    void OnEnable() override;
    void giveReward();
};

}  // namespace stel

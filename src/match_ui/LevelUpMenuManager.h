#pragma once
// The rank-up reward screen of the menu scene: shows the reward and the new rank, pays on claim.
#include "engine/core/MonoBehaviour.h"

namespace stel {

class Text;
class SlidingNumber;
struct PlayerDataSerializeable;

class LevelUpMenuManager : public MonoBehaviour {
public:
    int Reward = 50;
    Ref<Text> requiredCoins;
    Ref<Text> rankText;
    PlayerDataSerializeable* playerData = nullptr;  // the profile store's record, taken when shown
    Ref<SlidingNumber> goldDisplay;                 // the main menu's gold figure

    void OnEnable() override;
    void giveReward();
};

}  // namespace stel

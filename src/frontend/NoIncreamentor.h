#pragma once
// The animated gold counter of the results screens: any change takes 1 / coinsAnimationTime seconds.
#include "engine/core/MonoBehaviour.h"

namespace stel {

class Text;
class AudioSource;

class NoIncreamentor : public MonoBehaviour {
public:
    float currentNumber = 0.0f;
    float initialNumber = 0.0f;
    float _desiredNumber = 0.0f;
    bool _startAddingCoins = false;
    float coinsAnimationTime = 1.0f;
    Ref<AudioSource> CoinSound;
    Ref<Text> goldText;

    void Awake() override;
    void Update() override;

    // Animates from initial by goldAmount; the profile is left to the caller.
    void AddRemoveGold(int initial, int goldAmount);
    // Adds goldAmount (may be negative) to the profile's gold, saves, and animates to the new balance.
    void AddRemoveGold(int goldAmount);

private:
    void StartCounting();
    void Finish();
    void ShowValue();
};

}  // namespace stel

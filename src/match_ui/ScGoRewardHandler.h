#pragma once
// One reward meter of the game-over screen: a cursor sweeps multiplier slots; the player claims the
// plain reward or, through a rewarded advert, the multiple under the cursor.
#include <vector>

#include "engine/core/MonoBehaviour.h"

namespace stel {

class Text;
class Button;
class GameOverMenuManager;
class RewardMeterSweep;
class GlideTween;

class ScGoRewardHandler : public MonoBehaviour {
public:
    int currentX = 1;
    int levelReward = 0;
    int totalReward = 0;
    Ref<Text> rewardTex;
    // The line that offers the multiple under the cursor for a video, rewardTex its figure; it goes
    // once the plain claim is chosen.
    Ref<GameObject> videoOffer;
    Ref<RewardMeterSweep> animator;
    Ref<GameObject> parentObject;
    std::vector<Ref<GameObject>> bottle;
    std::vector<Ref<GameObject>> particleEffects;
    Ref<GameOverMenuManager> gameOverScript;
    Ref<Transform> scopeTransform;
    Ref<GameObject> btnNext;
    std::vector<Ref<Text>> textList;
    int defaultFontsize = 36;
    int BigFontsize = 40;
    std::vector<Ref<Button>> rewardBtn;
    // The multiplied claim's button, shown only while a rewarded video is ready.
    Ref<GameObject> btnWatchVideo;
    std::vector<Ref<GlideTween>> btnAnimation;  // the buttons' looping tweens
    int aniamtionIndex = 0;

    void Awake() override;
    void Update() override;

    // Called by the sweep as the cursor passes.
    void RewardsIndex(int currentX);
    void AnimationIndex(int animIndex);
    void OnWatchVidoAd();
    // The plain claim of the level reward.
    void OnNoThanks();
    void SetEarnedCoins(int coins);

    // A claim has been started; the meter pays once.
    bool claimStarted() const { return claimStarted_; }

private:
    Routine Claim(int amount, bool multiplied);
    void OnVideoResult(bool success);
    void BurstSlot(int slot);
    void MoveScopeOver(int slot);
    void DimSlots();
    void SetButtonsTakeInput(bool take);

    bool claimStarted_ = false;
    bool videoPending_ = false;
};

}  // namespace stel

#pragma once
// One player's results panel of a two-shooter match: name, flag, avatar, score and reward.
#include <memory>

#include "engine/core/MonoBehaviour.h"

namespace stel {

class Text;
class Image;
class Material;
class PlayerController;
class GameOverMenuManager;
class MatchPayout;

class GameOverUIController : public MonoBehaviour {
public:
    Ref<PlayerController> infoController;
    Ref<Text> nameText;
    Ref<Text> rewardText;
    Ref<Text> scoreTxt;
    std::shared_ptr<Material> mCountryFlag;
    Ref<Image> flagImage;  // the same flag on the canvas
    Ref<Image> awatarImg;
    int Multiplayerreward = 0;
    int doubleRewardMultiplayer = 0;
    Ref<GameObject> DoubleRewardButtonMulti;
    Ref<GameOverMenuManager> gameOver;
    Ref<MatchPayout> payout;  // the match's one prize, shared with the end-of-game modal

    void OnEnable() override;
    // Fills the panel; the local player's reward is paid into the profile at once.
    void InitData(PlayerController* p, int reward);
    // After a rewarded advert: pays the player's own reward once more, once, and counts up to twice it.
    void DoubleReward();

private:
    void ShowDoubleRewardOffer();

    bool doubled_ = false;
};

}  // namespace stel

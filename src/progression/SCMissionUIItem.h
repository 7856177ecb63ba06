/*
 * Declares a row that holds its own mission and draws it from the stored progress, paying through
 * one shared method for both claims.
 */
#pragma once
// One row of the missions screen: the mission's picture, text, progress bar and the two claims.
#include "engine/core/Math.h"
#include "engine/core/MonoBehaviour.h"
#include "progression/SCMission.h"

namespace stel {

class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
class SCMissionManager;

class SCMissionUIItem : public MonoBehaviour {
public:
    SCMission missionItem;
    Ref<Image> rewardImage;
    Ref<Image> rewardFillImage;
    Ref<Text> rewardDisTex, rewardCounTex, rewardAmountTex, reward2xAmountTex;
    Ref<Button> getRewardBtn, get2XRewardBtn;
    // The reward figures' colour while the mission cannot be claimed; they turn white when it can.
    Color textColor{0.55f, 0.55f, 0.6f, 1.0f};
    Ref<GameObject> collected;
    Ref<SCMissionManager> sCMissionManager;
    // Found by SetData from the two buttons, and null until then.
    Ref<RectTransform> rewardBtnTranform, reward2xBtnTranform;
    // Set at the end of SetData; OnEnable redraws only when it is true.
    bool isInitialized = false;

    void Awake() override;
    void OnEnable() override;

    void SetData();
    void OnClaim();
    void On2xClaim();
    int getMissionCount() const;
    bool IsItemClaimed() const;

private:
    void GiveReward(int amount, RectTransform* pressed);
    void ShowClaimState(bool active);
    void ShowClaimed(bool claimed);
};

}  // namespace stel

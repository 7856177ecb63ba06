/*
 * Fills one mission row from the stored progress and pays its reward. SetData draws the row and
 * decides whether the two buttons respond, and both claims end in GiveReward, which reads the
 * count and the claim flag again, so the store and not the look of the row decides. The mission
 * has to be filled in before SetData runs, and SetData has to run before a claim, since it finds
 * the manager and the places for the coin effect.
 */
#include "progression/SCMissionUIItem.h"

#include <algorithm>

#include "ads/AdsManager.h"
#include "analytics/LumenAnalyticsScript.h"
#include "engine/core/GameObject.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "profile/PlayerDataController.h"
#include "progression/SCMissionManager.h"

namespace stel {

void SCMissionUIItem::Awake() {
    if (getRewardBtn) getRewardBtn->onClick.AddListener([this] { OnClaim(); });
    if (get2XRewardBtn) get2XRewardBtn->onClick.AddListener([this] { On2xClaim(); });
}

// Does nothing before the first SetData, when missionItem may still hold its defaults; later
// showings pick up progress made meanwhile.
void SCMissionUIItem::OnEnable() {
    if (isInitialized) SetData();
}

int SCMissionUIItem::getMissionCount() const {
    return SCMissionManager::getMissionCount(missionItem);
}

bool SCMissionUIItem::IsItemClaimed() const {
    return SCMissionManager::IsItemClaimed(missionItem);
}

void SCMissionUIItem::SetData() {
    if (!sCMissionManager) sCMissionManager = gameObject()->GetComponentInParent<SCMissionManager>();
    // The kind's number is the index into the manager's sprites; a kind with no sprite keeps the
    // picture the row already has.
    const auto kind = static_cast<std::size_t>(missionItem.itemMission);
    if (rewardImage && sCMissionManager && kind < sCMissionManager->missionSprites.size())
        rewardImage->sprite = sCMissionManager->missionSprites[kind];
    SetTextIfAlive(rewardDisTex, missionItem.rewardDis);
    SetTextIfAlive(rewardAmountTex, std::to_string(missionItem.reward));
    SetTextIfAlive(reward2xAmountTex, std::to_string(missionItem.reward2x));

    const int target = missionItem.countToGetreward;
    // Progress past the target is shown as the target: 7 of 5 reads "5/5" with a full bar. The max
    // keeps the upper bound from dropping below 0, which std::clamp does not allow.
    const int shown = std::clamp(getMissionCount(), 0, std::max(target, 0));
    SetTextIfAlive(rewardCounTex, std::to_string(shown) + "/" + std::to_string(target));
    // A target of nothing is met at once.
    if (rewardFillImage)
        rewardFillImage->SetFillAmount(target > 0 ? static_cast<float>(shown) / target : 1.0f);

    const bool claimed = IsItemClaimed();
    ShowClaimed(claimed);
    ShowClaimState(!claimed && getMissionCount() >= target);
    // Kept for GiveReward, which passes the pressed button's rectangle to the coin effect.
    if (getRewardBtn) rewardBtnTranform = getRewardBtn->gameObject()->GetComponent<RectTransform>();
    if (get2XRewardBtn) reward2xBtnTranform = get2XRewardBtn->gameObject()->GetComponent<RectTransform>();
    isInitialized = true;
}

void SCMissionUIItem::ShowClaimState(bool active) {
    if (getRewardBtn) getRewardBtn->interactable = active;
    if (get2XRewardBtn) get2XRewardBtn->interactable = active;
    const Color figures = active ? Color::white() : textColor;
    if (rewardAmountTex) rewardAmountTex->color = figures;
    if (reward2xAmountTex) reward2xAmountTex->color = figures;
}

// A claimed mission's mark takes the place of its two buttons.
void SCMissionUIItem::ShowClaimed(bool claimed) {
    SetActiveIfAlive(collected, claimed);
    if (getRewardBtn) getRewardBtn->gameObject()->SetActive(!claimed);
    if (get2XRewardBtn) get2XRewardBtn->gameObject()->SetActive(!claimed);
}

void SCMissionUIItem::OnClaim() {
    GiveReward(missionItem.reward, rewardBtnTranform.get());
}

// The doubled claim pays only for a video watched to its end; with none ready the notice explains.
void SCMissionUIItem::On2xClaim() {
    if (!AdsManager::instance || !AdsManager::instance->isAdReady()) {
        if (sCMissionManager && sCMissionManager->showNoVideo) sCMissionManager->showNoVideo();
        return;
    }
    // The answer comes after this method may have returned, so the row is tested before it is
    // used. Without success nothing is paid and the mission stays open to either claim.
    AdsManager::instance->ShowRewardBasedVideo([self = Ref<SCMissionUIItem>(this)](bool success) {
        if (!self || !success) return;
        self->GiveReward(self->missionItem.reward2x, self->reward2xBtnTranform.get());
        if (LumenAnalyticsScript::instance) LumenAnalyticsScript::instance->AddQuantaEvent("RD_Mission");
    });
}

void SCMissionUIItem::GiveReward(int amount, RectTransform* pressed) {
    // A mission pays once, however late a second answer arrives.
    if (IsItemClaimed() || getMissionCount() < missionItem.countToGetreward) return;
    if (PlayerDataController* store = PlayerDataController::Instance.get())
        store->AddGold(amount, "mission reward");
    // Set before the manager is told, so that a count of claimable missions made from here on
    // leaves this one out.
    PlayerPrefs::SetInt(SCMissionManager::IsClaimed + MissionName(missionItem.itemMission), 1);
    PlayerPrefs::Save();
    if (sCMissionManager) sCMissionManager->PlayCointEffect(pressed);
    if (LumenAnalyticsScript::instance) LumenAnalyticsScript::instance->AddQuantaEvent("ClaimMission");
    // Brings the row to the state SetData would draw from the new flag.
    ShowClaimState(false);
    ShowClaimed(true);
    if (sCMissionManager) sCMissionManager->CheckNoMissionComplete();
}

}  // namespace stel

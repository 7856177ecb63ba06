#include "match_ui/ScGoRewardHandler.h"

#include "ads/AdsManager.h"
#include "analytics/LumenAnalyticsScript.h"
#include "engine/tween/GlideTween.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frontend/NoIncreamentor.h"
#include "match_ui/GameOverMenuManager.h"
#include "match_ui/RewardMeterSweep.h"
#include "profile/PlayerDataController.h"

namespace stel {

namespace {
constexpr Color kDimmedSlot{0.5f, 0.5f, 0.5f, 1.0f};
}  // namespace

void ScGoRewardHandler::Awake() {
    for (const auto& effect : particleEffects)
        SetActiveIfAlive(effect, false);
}

// While the player chooses, the multiplied claim and what it pays are offered exactly while a video is
// ready and there is a reward to multiply: a lost level's nothing is not worth a video.
void ScGoRewardHandler::Update() {
    if (claimStarted_ || videoPending_) return;
    const bool ready = levelReward > 0 && AdsManager::instance && AdsManager::instance->isAdReady();
    SetActiveIfAlive(btnWatchVideo, ready);
    SetActiveIfAlive(videoOffer, ready);
}

void ScGoRewardHandler::AnimationIndex(int animIndex) {
    aniamtionIndex = animIndex;
    if (animIndex < 0 || animIndex >= static_cast<int>(textList.size())) return;
    DimSlots();
    if (const auto& current = textList[animIndex]) {
        current->color = Color::white();
        current->fontSize = BigFontsize;
    }
    MoveScopeOver(animIndex);
}

void ScGoRewardHandler::DimSlots() {
    for (const auto& label : textList) {
        if (!label) continue;
        label->color = kDimmedSlot;
        label->fontSize = defaultFontsize;
    }
}

void ScGoRewardHandler::RewardsIndex(int x) {
    currentX = x;
    // With 120 coins earned, a multiple of 3 shows 360.
    totalReward = currentX * levelReward;
    if (rewardTex) rewardTex->text = std::to_string(totalReward);
}

void ScGoRewardHandler::SetEarnedCoins(int coins) {
    levelReward = coins;
}

// The multiplied claim: the cursor stops on its slot and a rewarded video decides. With no video ready
// the meter keeps its buttons and the no-video dialog shows.
void ScGoRewardHandler::OnWatchVidoAd() {
    if (claimStarted_ || videoPending_) return;
    AdsManager* ads = AdsManager::instance.get();
    if (!ads || !ads->isAdReady()) {
        if (ads) ads->ShowNoVideoPopUp();
        return;
    }
    if (animator) animator->Stop();
    // Worked out again because SetEarnedCoins changes levelReward without touching totalReward.
    totalReward = currentX * levelReward;
    BurstSlot(aniamtionIndex);
    SetButtonsTakeInput(false);
    // Raised before the advert is asked for. If the result came during the call and the flag were
    // set afterwards, it would stay up and block both claims.
    videoPending_ = true;
    // The meter may be gone by the time the video ends, so the callback tests its reference first.
    ads->ShowRewardBasedVideoRewardMetter([self = Ref<ScGoRewardHandler>(this)](bool success) {
        if (self) self->OnVideoResult(success);
    });
}

// A failed or cancelled video pays nothing; the buttons take input again, so the plain claim and the
// way out behind it stay open.
void ScGoRewardHandler::OnVideoResult(bool success) {
    videoPending_ = false;
    if (!success) {
        SetButtonsTakeInput(true);
        return;
    }
    if (claimStarted_) return;
    claimStarted_ = true;
    StartCoroutine(Claim(totalReward, true));
    if (LumenAnalyticsScript::instance) LumenAnalyticsScript::instance->AddQuantaEvent("RD_GO2x");
}

void ScGoRewardHandler::BurstSlot(int slot) {
    if (slot < 0) return;
    if (slot < static_cast<int>(bottle.size())) SetActiveIfAlive(bottle[slot], false);
    if (slot < static_cast<int>(particleEffects.size())) SetActiveIfAlive(particleEffects[slot], true);
    MoveScopeOver(slot);
}

// The crosshair stands over the slot's bottle, keeping its height: it is where the meter rests.
void ScGoRewardHandler::MoveScopeOver(int slot) {
    if (!scopeTransform || slot < 0 || slot >= static_cast<int>(bottle.size()) || !bottle[slot]) return;
    auto* scope = scopeTransform->gameObject()->GetComponent<RectTransform>();
    auto* target = bottle[slot]->GetComponent<RectTransform>();
    if (scope && target)
        scope->MoveCentreTo({target->GetWorldRect().center().x, scope->GetWorldRect().center().y});
}

void ScGoRewardHandler::SetButtonsTakeInput(bool take) {
    for (const auto& b : rewardBtn)
        if (b) b->interactable = take;
    for (const auto& tween : btnAnimation) {
        if (!tween) continue;
        if (take)
            tween->Resume();
        else
            tween->Pause();
    }
}

// The plain claim ends the sweep: the meter no longer offers a multiple.
void ScGoRewardHandler::OnNoThanks() {
    if (claimStarted_ || videoPending_) return;
    claimStarted_ = true;
    if (animator) animator->Stop();
    SetActiveIfAlive(videoOffer, false);
    DimSlots();
    StartCoroutine(Claim(levelReward, false));
}

Routine ScGoRewardHandler::Claim(int amount, bool multiplied) {
    SetActiveIfAlive(btnNext, false);
    SetActiveIfAlive(btnWatchVideo, false);
    if (gameOverScript) gameOverScript->SetEarenedGold(amount);
    // The multiplied claim waits half a second longer, so its gold is credited after about 3.3
    // seconds against 2.8 for the plain one.
    if (multiplied) co_await Wait(0.5f);
    if (gameOverScript)
        SetActiveIfAlive(multiplied ? gameOverScript->coin2xAnimation : gameOverScript->coin1xAnimation,
                         true);
    co_await Wait(1.5f);
    PlayerDataController* store = PlayerDataController::Instance.get();
    // The animation is given the balance from before the payout. Crediting the gold first would
    // hand it a total that already held the amount.
    if (gameOverScript && gameOverScript->animatorScript && store)
        gameOverScript->animatorScript->AddRemoveGold(store->playerData.PlayerGold, amount);
    co_await Wait(1.3f);
    // Fetched again because the profile object may have changed during the wait.
    store = PlayerDataController::Instance.get();
    if (store) store->AddGold(amount, multiplied ? "reward meter, multiplied" : "reward meter");
    if (gameOverScript) gameOverScript->OnClaim();
}

}  // namespace stel

#include "match_ui/ScGoRewardHandler.h"

#include "engine/ui/Button.h"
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

void ScGoRewardHandler::AnimationIndex(int animIndex) {
    aniamtionIndex = animIndex;
    if (animIndex < 0 || animIndex >= static_cast<int>(textList.size())) return;
    for (const auto& label : textList) {
        if (!label) continue;
        label->color = kDimmedSlot;
        label->fontSize = defaultFontsize;
    }
    if (const auto& current = textList[animIndex]) {
        current->color = Color::white();
        current->fontSize = BigFontsize;
    }
}

void ScGoRewardHandler::RewardsIndex(int x) {
    currentX = x;
    totalReward = currentX * levelReward;
    if (rewardTex) rewardTex->text = std::to_string(totalReward);
}

void ScGoRewardHandler::SetEarnedCoins(int coins) {
    levelReward = coins;
}

// The multiplied claim needs a rewarded video, and the game has no advert manager to show one: the
// meter keeps its buttons, as it does when no video is ready.
void ScGoRewardHandler::OnWatchVidoAd() {}

void ScGoRewardHandler::OnNoThanks() {
    if (claimStarted_) return;
    claimStarted_ = true;
    StartCoroutine(Claim(levelReward, false));
}

Routine ScGoRewardHandler::Claim(int amount, bool multiplied) {
    SetActiveIfAlive(btnNext, false);
    if (gameOverScript) gameOverScript->SetEarenedGold(amount);
    if (multiplied) co_await Wait(0.5f);
    if (gameOverScript)
        SetActiveIfAlive(multiplied ? gameOverScript->coin2xAnimation : gameOverScript->coin1xAnimation,
                         true);
    co_await Wait(1.5f);
    PlayerDataController* store = PlayerDataController::Instance.get();
    if (gameOverScript && gameOverScript->animatorScript && store)
        gameOverScript->animatorScript->AddRemoveGold(store->playerData.PlayerGold, amount);
    co_await Wait(1.3f);
    store = PlayerDataController::Instance.get();
    if (store) store->AddGold(amount, multiplied ? "reward meter, multiplied" : "reward meter");
    if (gameOverScript) gameOverScript->OnClaim();
}

}  // namespace stel

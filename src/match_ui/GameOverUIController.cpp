#include "match_ui/GameOverUIController.h"

#include "ads/AdsManager.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frontend/ShownName.h"
#include "frontend/TextureSprite.h"
#include "match/MConstants.h"
#include "match/PlayerController.h"
#include "match_ui/DecimalText.h"
#include "match_ui/GameOverMenuManager.h"
#include "match_ui/MatchPayout.h"
#include "profile/CountriesFlags.h"
#include "profile/PlayerDataController.h"

namespace stel {

void GameOverUIController::OnEnable() {
    ShowDoubleRewardOffer();
}

// Only the player's own winning panel offers to double its reward, once; on a win with no rewarded video
// ready the button keeps the visibility the scene gave it.
void GameOverUIController::ShowDoubleRewardOffer() {
    const bool own = !infoController || infoController->isLocal;
    if (!MConstants::isPlayerWin || !own || doubled_)
        SetActiveIfAlive(DoubleRewardButtonMulti, false);
    else if (AdsManager::instance && AdsManager::instance->isAdReady())
        SetActiveIfAlive(DoubleRewardButtonMulti, true);
}

void GameOverUIController::InitData(PlayerController* p, int reward) {
    infoController = p;
    SetPlainTextIfAlive(nameText, ShownName::Of(p->playerName));
    const auto flag = CountriesFlags::LoadFlag(p->countryCode);
    if (mCountryFlag) mCountryFlag->mainTexture = flag;
    if (flagImage) flagImage->sprite = CountriesFlags::LoadFlagSprite(p->countryCode);
    if (scoreTxt) scoreTxt->text = DecimalText::Shortest(p->Score);
    PlayerDataController* store = PlayerDataController::Instance.get();
    if (p->isLocal && store) {
        // Paid already by the results modal: the panel shows what the match did pay.
        if (payout && !payout->PayOnce(reward, "versus prize"))
            reward = static_cast<int>(payout->amount());
        else if (!payout)
            store->AddGold(reward, "versus prize");
        if (rewardText) rewardText->text = std::to_string(reward);
        Multiplayerreward = reward;
    }
    if (awatarImg && store) {
        const auto& avatars = store->playerAwaterList;
        if (p->awatarPlayerId >= 0 && p->awatarPlayerId < static_cast<int>(avatars.size()))
            awatarImg->sprite = TextureSprite::From(avatars[p->awatarPlayerId]);
    }
    ShowDoubleRewardOffer();  // the panel knows now whose it is
}

void GameOverUIController::DoubleReward() {
    PlayerDataController* store = PlayerDataController::Instance.get();
    if (!store || doubled_ || !infoController || !infoController->isLocal) return;
    doubled_ = true;
    doubleRewardMultiplayer = 2 * Multiplayerreward;
    store->AddGold(Multiplayerreward, "double versus prize");
    // One video doubles the reward once; the offer goes with it.
    SetActiveIfAlive(DoubleRewardButtonMulti, false);
    if (gameOver) gameOver->SetCoinsText(doubleRewardMultiplayer);
}

}  // namespace stel

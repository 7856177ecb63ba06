/*
 * Stores a shooter's identity and starting score, and passes them and each later hit to the panel
 * of its player id.
 */
#include "match/PlayerController.h"

#include "match/PlayerCreator.h"
#include "match/PlayerPanel.h"
#include "services/net/NetworkView.h"

namespace stel {

void PlayerController::InitData(int32_t mId, int32_t pow, float maxhealth, const std::string& country,
                                int32_t avatar) {
    myId = mId;
    power = pow;
    // Points are added to this start value: from 100, a hit worth 10 gives 110.
    Score = MaxHeath = maxhealth;
    countryCode = country;
    awatarPlayerId = avatar;
    // A bot keeps the name it was given before this call; a human takes the nickname of the view's
    // owner.
    if (!isAI)
        if (auto* view = GetComponent<NetworkView>())
            if (const NetPlayer* owner = view->Owner()) playerName = owner->nickName;
    uIController = PlayerCreator::instance ? PlayerCreator::instance->UiPanel(myId) : nullptr;
    if (uIController) uIController->InitData(this);
}

void PlayerController::OnHitTarget(int32_t points) {
    Score += static_cast<float>(points);
    if (uIController) uIController->RefreshData(points);
}

}  // namespace stel

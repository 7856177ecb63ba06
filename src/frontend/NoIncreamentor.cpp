/*
 * Counts a displayed gold number from one balance to another. Either AddRemoveGold sets the start
 * and the target, StartCounting arms Update, and Update moves the number each frame until Finish
 * puts it on the target.
 */
#include "frontend/NoIncreamentor.h"

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "profile/PlayerDataController.h"

namespace stel {

void NoIncreamentor::Awake() {
    if (!PlayerDataController::Instance) return;
    currentNumber = static_cast<float>(PlayerDataController::Instance->playerData.PlayerGold);
    ShowValue();
}

void NoIncreamentor::AddRemoveGold(int initial, int goldAmount) {
    Debug::Log(" initial" + std::to_string(initial) + "goldAmount " + std::to_string(goldAmount));
    currentNumber = initialNumber = static_cast<float>(initial);
    _desiredNumber = static_cast<float>(initial + goldAmount);
    StartCounting();
}

void NoIncreamentor::AddRemoveGold(int goldAmount) {
    PlayerDataController* store = PlayerDataController::Instance.get();
    if (!store) return;
    currentNumber = initialNumber = static_cast<float>(store->playerData.PlayerGold);
    store->AddGold(goldAmount, "gold counter");
    // Read back from the profile after AddGold, so the count ends on the balance actually stored.
    _desiredNumber = static_cast<float>(store->playerData.PlayerGold);
    StartCounting();
}

void NoIncreamentor::StartCounting() {
    _startAddingCoins = true;
    if (CoinSound && !CoinSound->isPlaying()) CoinSound->Play();
}

void NoIncreamentor::Update() {
    if (!_startAddingCoins) return;
    if (currentNumber != _desiredNumber) {
        const float span = std::fabs(_desiredNumber - initialNumber);
        // The step grows with the whole span, so large and small changes take equally long: from
        // 100 to 300 at coinsAnimationTime 1, a 0.1 s frame moves 20.
        const float step = coinsAnimationTime * Time::deltaTime * span;
        if (_desiredNumber > initialNumber) {
            currentNumber += step;
            if (currentNumber >= _desiredNumber) Finish();
        } else {
            currentNumber -= step;
            if (currentNumber <= _desiredNumber) Finish();
        }
    } else {
        // A change of 0 starts with both numbers equal, so the first frame ends the count and
        // stops the sound.
        Finish();
    }
    ShowValue();
}

void NoIncreamentor::Finish() {
    if (CoinSound && CoinSound->isPlaying()) CoinSound->Stop();
    currentNumber = _desiredNumber;
    _startAddingCoins = false;
}

void NoIncreamentor::ShowValue() {
    if (goldText) goldText->text = std::to_string(static_cast<long long>(std::trunc(currentNumber)));
}

}  // namespace stel

/*
 * Arms itself when a start time arrives in the room's properties, then fires once on the shared
 * clock: a start of 100 with a Countdown of 5 fires at 105. A new start time arms it again.
 */
#include "match/CountdownTimeSC.h"

#include "match/GamePlayController.h"
#include "match/MultiPlayerGame.h"
#include "match/NetworkClock.h"

namespace stel {

void CountdownTimeSC::OnRoomPropertiesUpdate(const PropertyTable& changed) {
    auto start = TryGet<float>(changed, MultiPlayerGame::START_TIME);
    if (!start) return;
    startTime = *start;
    isTimerRunning = true;
}

void CountdownTimeSC::Update() {
    if (!isTimerRunning) return;
    if (Countdown - (NetworkClock::Now() - startTime) > 0.0f) return;
    isTimerRunning = false;
    if (GamePlayController::instance) GamePlayController::instance->OnCountdownTimerIsExpired();
}

}  // namespace stel

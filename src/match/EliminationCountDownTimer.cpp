/*
 * Counts down from a start time received through the room's properties and calls the subscribed
 * handlers when the time is up. The handler table is static, so subscribers belong to no single
 * timer and must unsubscribe by id when they go.
 */
#include "match/EliminationCountDownTimer.h"

#include <cstdio>

#include "engine/core/Debug.h"
#include "engine/ui/Text.h"
#include "match/MultiPlayerGame.h"
#include "match/NetworkClock.h"

namespace stel {

int EliminationCountDownTimer::SubscribeOnCountdownTimerHasExpired(Handler handler) {
    handlers_[nextHandlerId_] = std::move(handler);
    return nextHandlerId_++;
}

void EliminationCountDownTimer::UnsubscribeOnCountdownTimerHasExpired(int id) {
    handlers_.erase(id);
}

void EliminationCountDownTimer::OnCountdownTimerHasExpired() {
    auto handlers = handlers_;  // a handler may unsubscribe
    for (auto& [id, handler] : handlers)
        handler();
}

void EliminationCountDownTimer::Start() {
    // Without a label the component turns itself off, and Update also returns early, so the expiry
    // event is not raised.
    if (Text) return;
    Debug::LogError("Reference to 'Text' is not set. Please set a valid reference.");
    SetEnabled(false);
}

void EliminationCountDownTimer::OnRoomPropertiesUpdate(const PropertyTable& changed) {
    auto start = TryGet<float>(changed, MultiPlayerGame::ELIMINATION_COUNTDOWN);
    if (!start) return;
    startTime = *start;
    isTimerRunning = true;
}

void EliminationCountDownTimer::Update() {
    if (!isTimerRunning || !Text) return;
    float remaining = Countdown - (NetworkClock::Now() - startTime);
    if (remaining > 0.0f) {
        char out[32];
        std::snprintf(out, sizeof out, "%.2f", remaining);
        Text->text = out;
        return;
    }
    // Cleared before the handlers run, so one start time raises the event once and a handler that
    // arms the timer again is not undone.
    isTimerRunning = false;
    Text->text = "";
    OnCountdownTimerHasExpired();
}

}  // namespace stel

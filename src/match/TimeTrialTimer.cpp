/*
 * Rewrites the label each frame from the real time since start-up while isTimerRunning is set.
 */
#include "match/TimeTrialTimer.h"

#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "match/TimeTrialController.h"

namespace stel {

void TimeTrialTimer::Update() {
    if (!isTimerRunning || !TimerText) return;
    TimerText->text = TimeTrialController::FloatToTime(Time::realtimeSinceStartup, "#0:00.00");
}

}  // namespace stel

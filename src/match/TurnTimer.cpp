/*
 * Counts a turn, or a whole rush level, down to zero and tells the match when time is up.
 * ResetRound stamps the start and sets the clock running; Update works out the remaining time from
 * that stamp, not by summing frames. Paused frames skip the work and leave the stamp as it is.
 */
#include "match/TurnTimer.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "match/ClockText.h"
#include "match/GamePlayController.h"
#include "match/Level.h"
#include "match/LevelsManager.h"
#include "match/LiveControls.h"
#include "match/MultiPlayerGame.h"
#include "match/NetworkClock.h"

namespace stel {

// Only a rush match takes its length from the level; otherwise roundTime keeps the value set on
// the field.
void TurnTimer::Start() {
    if (WarnigClock) WarnigClock->SetActive(false);
    if (!MultiPlayerGame::isRushMode) return;
    if (Text) Text->SetEnabled(false);
    if (!LevelsManager::instance) return;
    if (Level* level = LevelsManager::instance->LevelOf(MatchKind::Rush)) roundTime = level->time;
}

void TurnTimer::ResetRound() {
    startTime = NetworkClock::Now();
    isTimerRunning = true;
    if (WarnigClock) WarnigClock->SetActive(false);
}

void TurnTimer::Show(const std::string& text) {
    if (Text) Text->text = text;
    if (MultiPlayerGame::isRushMode && RushTime) RushTime->text = text;
}

// The match's controls say; a clock with no match around it follows the HUD's pause panel.
bool TurnTimer::Paused() {
    GamePlayController* match = GamePlayController::instance.get();
    return match ? match->Controls().TurnClockPaused() : LiveControls().TurnClockPaused();
}

void TurnTimer::Update() {
    if (!isTimerRunning) return;
    if (Paused()) return;
    if (timerBar) {
        Vector3 scale = timerBar->transform()->localScale();
        timerBar->transform()->SetLocalScale({remainValue, scale.y, scale.z});
    }
    float remaining = roundTime - (NetworkClock::Now() - startTime);
    Show(ClockText::MinutesSeconds(remaining));
    if (remaining <= 3.0f && WarnigClock) WarnigClock->SetActive(true);
    // With 2 s left of a 5 s round this gives 0.4; the test avoids dividing by a zero round time.
    remainValue = roundTime > 0.0f ? remaining / roundTime : 0.0f;
    if (remaining > 0.0f) return;
    // Cleared before the match is told, so that a ResetRound made during that call would not be
    // undone here.
    isTimerRunning = false;
    if (GamePlayController::instance) GamePlayController::instance->OnRoundTimeEnd();
    Show("");
}

}  // namespace stel

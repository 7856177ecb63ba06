/*
 * Holds the level's time values, writes the rush clock's starting text and rates the time used in
 * stars.
 */
#include "match/Timer.h"

#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "match/ClockText.h"
#include "match/Level.h"
#include "match/LevelsManager.h"
#include "match/MConstants.h"
#include "match/MultiPlayerGame.h"

namespace stel {

namespace {
Level* LevelOf(MatchKind kind) {
    return LevelsManager::instance ? LevelsManager::instance->LevelOf(kind) : nullptr;
}
}  // namespace

void Timer::Awake() {
    Instance = this;
}

// Outside rush mode, or without a rush level, tempTime keeps its earlier value and that is what
// the label shows.
void Timer::Start() {
    MConstants::isTimeOver = false;
    time = Time::time;
    if (MultiPlayerGame::isRushMode)
        if (Level* rush = LevelOf(MatchKind::Rush)) tempTime = rush->time - time;
    if (timerLabel) timerLabel->text = ClockText::MinutesSeconds(tempTime);
}

void Timer::resetTime() {
    MConstants::isTimeOver = false;
    time = 0.0f;
}

// With a level time of 60, a time of 40 leaves 33.3 % and gives 3 stars, while 50 leaves 16.7 %
// and gives 2. A missing level or a zero level time returns 1 before the division.
int Timer::getStars() const {
    Level* level = LevelOf(MatchKind::Ladder);
    if (!level || level->time <= 0.0f) return 1;
    float left = (level->time - time) / level->time * 100.0f;
    if (left >= 30.0f) return 3;
    if (left >= 15.0f) return 2;
    return 1;
}

}  // namespace stel

/*
 * Returns the pinned moment while there is one, else the system time; a pinned clock moves only
 * through Advance or Pin.
 */
#include "engine/platform/WallClock.h"

namespace stel {

namespace {
std::optional<WallClock::TimePoint> pinned;
}

WallClock::TimePoint WallClock::Now() {
    return pinned ? *pinned : std::chrono::system_clock::now();
}

void WallClock::Pin(std::optional<TimePoint> moment) {
    pinned = moment;
}

void WallClock::Advance(std::chrono::seconds span) {
    if (pinned) *pinned += span;
}

}  // namespace stel

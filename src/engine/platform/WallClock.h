#pragma once
// The date and time of the player's world, for what rotates by the calendar (daily missions). Game
// logic reads it here and nowhere else, so a test can pin the date.
#include <chrono>
#include <optional>

namespace stel {

class WallClock {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    static TimePoint Now();
    // Pins the clock to a moment (tests); nullopt hands it back to the system clock.
    static void Pin(std::optional<TimePoint> moment);
    // Moves a pinned clock on; does nothing to the system clock.
    static void Advance(std::chrono::seconds span);
};

}  // namespace stel

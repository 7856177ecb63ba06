#pragma once
// The "mm : ss" text the match clocks show.
#include <string>

namespace stel {

struct ClockText {
    // Whole minutes and whole seconds of a count of seconds, as "{0:00} : {1:00}".
    static std::string MinutesSeconds(float seconds);
};

}  // namespace stel

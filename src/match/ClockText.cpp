/*
 * Cuts seconds down to whole minutes and seconds without rounding up, so 125.9 gives "02 : 05".
 */
#include "match/ClockText.h"

#include <cmath>
#include <cstdio>

namespace stel {

std::string ClockText::MinutesSeconds(float seconds) {
    int minutes = static_cast<int>(seconds / 60.0f);
    int wholeSeconds = static_cast<int>(std::fmod(seconds, 60.0f));
    char out[32];
    std::snprintf(out, sizeof out, "%02d : %02d", minutes, wholeSeconds);
    return out;
}

}  // namespace stel

/*
 * Converts between time points and their stored text. Parse tries each format in turn through
 * Scan, which fills a std::tm, and then hands that to FromUtc or FromLocal for the range check and
 * conversion. Format writes the first form Parse tries, so its output reads back as UTC.
 */
#include "progression/MissionTime.h"

#include <cstdio>
#include <ctime>

namespace stel::MissionTime {

namespace {

using std::chrono::system_clock;

bool ValidDate(const std::tm& t) {
    return t.tm_mon >= 0 && t.tm_mon < 12 && t.tm_mday >= 1 && t.tm_mday <= 31 && t.tm_hour >= 0 &&
           t.tm_hour < 24 && t.tm_min >= 0 && t.tm_min < 60 && t.tm_sec >= 0 && t.tm_sec < 61 &&
           t.tm_year > 0;
}

std::optional<WallClock::TimePoint> FromUtc(std::tm t) {
    if (!ValidDate(t)) return std::nullopt;
    return system_clock::from_time_t(timegm(&t));
}

std::optional<WallClock::TimePoint> FromLocal(std::tm t) {
    if (!ValidDate(t)) return std::nullopt;
    // A negative value lets mktime work out whether daylight saving applied at that local time.
    t.tm_isdst = -1;
    const std::time_t seconds = std::mktime(&t);
    if (seconds == -1) return std::nullopt;
    return system_clock::from_time_t(seconds);
}

// Fills t from the six numbers the format reads, order naming which is the year, month, day, hour,
// minute and second; what follows them goes to rest, else it must be nothing.
bool Scan(const std::string& text, const char* format, const int (&order)[6], std::tm& t,
          std::string* rest = nullptr) {
    int v[6] = {};
    // sscanf does not count %n, so six fields can be read even when the closing Z is missing. Then
    // used stays 0, the whole text counts as left over, and a scan without rest fails.
    int used = 0;
    const int fields = std::sscanf(text.c_str(), format, &v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &used);
    if (fields != 6) return false;
    const std::string after = text.substr(static_cast<std::size_t>(used));
    if (rest) {
        *rest = after;
    } else if (!after.empty()) {
        return false;
    }
    t = {};
    // std::tm counts years from 1900 and months from 0, so 2026-12 becomes 126 and 11.
    t.tm_year = v[order[0]] - 1900;
    t.tm_mon = v[order[1]] - 1;
    t.tm_mday = v[order[2]];
    t.tm_hour = v[order[3]];
    t.tm_min = v[order[4]];
    t.tm_sec = v[order[5]];
    return true;
}

}  // namespace

std::string Format(WallClock::TimePoint moment) {
    const std::time_t seconds = system_clock::to_time_t(moment);
    std::tm t{};
    gmtime_r(&seconds, &t);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &t);
    return text;
}

std::optional<WallClock::TimePoint> Parse(const std::string& text) {
    std::tm t{};
    const int ymd[6] = {0, 1, 2, 3, 4, 5};
    if (Scan(text, "%4d-%2d-%2dT%2d:%2d:%2dZ%n", ymd, t)) return FromUtc(t);
    if (Scan(text, "%4d-%2d-%2d %2d:%2d:%2d%n", ymd, t)) return FromLocal(t);
    const int dmy[6] = {2, 1, 0, 3, 4, 5};
    if (Scan(text, "%2d.%2d.%4d %2d:%2d:%2d%n", dmy, t)) return FromLocal(t);
    const int mdy[6] = {2, 0, 1, 3, 4, 5};
    std::string meridiem;
    if (Scan(text, "%2d/%2d/%4d %2d:%2d:%2d%n", mdy, t, &meridiem)) {
        if (meridiem == " PM" || meridiem == " AM") {
            if (t.tm_hour < 1 || t.tm_hour > 12) return std::nullopt;
            // The remainder turns 12 into 0 first, so 12 AM gives 0, 12 PM gives 12 and 3 PM gives
            // 15.
            t.tm_hour = t.tm_hour % 12 + (meridiem == " PM" ? 12 : 0);
        } else if (!meridiem.empty()) {
            // An empty remainder is accepted as a 24-hour time; any other ending rejects the text.
            return std::nullopt;
        }
        return FromLocal(t);
    }
    return std::nullopt;
}

}  // namespace stel::MissionTime

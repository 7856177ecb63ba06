#pragma once
// The text form of the daily rotation's time in the settings store: ISO 8601 in UTC when written;
// read in that form or the culture forms older saves carry.
#include <optional>
#include <string>

#include "engine/platform/WallClock.h"

namespace stel::MissionTime {

// "2026-12-23T14:10:00Z".
std::string Format(WallClock::TimePoint moment);
// ISO 8601 UTC, or local "M/d/yyyy h:mm:ss[ AM|PM]", "d.M.yyyy H:mm:ss" or "yyyy-MM-dd HH:mm:ss";
// nothing for any other text.
std::optional<WallClock::TimePoint> Parse(const std::string& text);

}  // namespace stel::MissionTime

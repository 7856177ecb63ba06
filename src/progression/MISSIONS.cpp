/*
 * Converts mission kinds to their names and back through one table indexed by the enum's value.
 */
#include "progression/MISSIONS.h"

#include <array>

namespace stel {

namespace {
// The order must follow the enum values, since both lookups cast between index and kind.
constexpr std::array<const char*, kMissionKindCount> kNames = {
    "THROW_ARROWS",       "UNLOCK_DINO",        "PLAY_BOSS_LEVEL", "HIT_BRAINS",
    "WATCH_MULTIPLE_ADS", "COMPLETE_LEVELS",    "BUILD_ISLAND",    "HUNT_ANIMALS",
    "HUNT_DINOS",         "HUNT_GOLDEN_RABBIT", "HUNT_HEARTS",     "WATCH_AD"};
}

const char* MissionName(MISSIONS kind) {
    const auto index = static_cast<std::size_t>(kind);
    // A negative kind becomes a huge index and also gives the empty name.
    return index < kNames.size() ? kNames[index] : "";
}

std::optional<MISSIONS> MissionFromName(const std::string& name) {
    for (std::size_t i = 0; i < kNames.size(); ++i)
        if (name == kNames[i]) return static_cast<MISSIONS>(i);
    return std::nullopt;
}

}  // namespace stel

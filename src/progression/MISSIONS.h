#pragma once
// The kinds of event a mission counts. The names are part of the stored keys.
#include <cstdint>
#include <optional>
#include <string>

namespace stel {

enum class MISSIONS : std::int32_t {
    THROW_ARROWS = 0,
    UNLOCK_DINO = 1,
    PLAY_BOSS_LEVEL = 2,
    HIT_BRAINS = 3,
    WATCH_MULTIPLE_ADS = 4,
    COMPLETE_LEVELS = 5,
    BUILD_ISLAND = 6,
    HUNT_ANIMALS = 7,
    HUNT_DINOS = 8,
    HUNT_GOLDEN_RABBIT = 9,
    HUNT_HEARTS = 10,
    WATCH_AD = 11,
};

constexpr int kMissionKindCount = 12;

// "BUILD_ISLAND" for MISSIONS::BUILD_ISLAND.
const char* MissionName(MISSIONS kind);
std::optional<MISSIONS> MissionFromName(const std::string& name);

}  // namespace stel

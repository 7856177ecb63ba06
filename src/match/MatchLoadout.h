#pragma once
// Who the local player is in a match and what they shoot with: the rifle and its upgrades, the name,
// flag and avatar, and the winning run that sets the bot's strength. Read from the profile once, when
// the match scene is built, so that a replay can bring the loadout it was played with.
#include <cstdint>
#include <string>

#include "profile/SCPlayerDataContainer.h"

namespace stel {

struct MatchLoadout {
    int32_t weaponId = 1;          // 1-based, the profile's CurrentSelectedCharacter
    SCPlayerDataContainer weapon;  // that weapon's record: zoom, range, power and upgrades
    std::string playerName;
    std::string countryCode;
    int32_t avatarId = 0;
    int32_t lastWinCount = 0;

    // The profile's, or the first weapon's defaults when there is no profile.
    static MatchLoadout FromProfile();
    bool operator==(const MatchLoadout&) const = default;
};

}  // namespace stel

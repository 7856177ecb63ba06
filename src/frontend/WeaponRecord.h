#pragma once
// Finds a weapon of the profile by its 1-based ID (list position + 1).
#include "profile/PlayerDataSerializeable.h"

namespace stel {

class WeaponRecord {
public:
    // Null for an ID outside the list.
    static SCPlayerDataContainer* ById(PlayerDataSerializeable& playerData, int id) {
        return id >= 1 && id <= static_cast<int>(playerData.PlayersList.size())
                   ? &playerData.PlayersList[id - 1]
                   : nullptr;
    }
    static const SCPlayerDataContainer* ById(const PlayerDataSerializeable& playerData, int id) {
        return ById(const_cast<PlayerDataSerializeable&>(playerData), id);
    }
};

}  // namespace stel

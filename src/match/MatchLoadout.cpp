/*
 * Copies the selected weapon and the player's details out of the profile store, leaving defaults
 * where there is no store.
 */
#include "match/MatchLoadout.h"

#include "profile/PlayerDataController.h"

namespace stel {

MatchLoadout MatchLoadout::FromProfile() {
    MatchLoadout loadout;
    const PlayerDataController* store = PlayerDataController::Instance.get();
    if (!store) return loadout;
    const PlayerDataSerializeable& p = store->playerData;
    loadout.weaponId = p.CurrentSelectedCharacter;
    // The selection counts from 1: 1 picks element 0, while 0 gives -1 and keeps the default
    // weapon.
    const int index = p.CurrentSelectedCharacter - 1;
    if (index >= 0 && index < static_cast<int>(p.PlayersList.size())) loadout.weapon = p.PlayersList[index];
    loadout.playerName = p.playerName;
    loadout.countryCode = p.countryCode;
    loadout.avatarId = p.playerAwatarId;
    loadout.lastWinCount = p.LastWinCount;
    return loadout;
}

}  // namespace stel

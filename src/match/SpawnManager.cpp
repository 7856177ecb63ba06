/*
 * Hands out spawn places by player id, with a rotating index for ids out of range: with 4 points,
 * id 2 gets index 2 and id 7 gets i.
 */
#include "match/SpawnManager.h"

#include "match/SpawnPoint.h"

namespace stel {

Transform* SpawnManager::GetSpawnPointTransformByIndex(int playerId) {
    if (spawnPoints.empty()) return nullptr;
    int count = static_cast<int>(spawnPoints.size());
    int at = playerId >= 0 && playerId < count ? playerId : i;
    // Moves on even when the id was used directly, and wraps to stay a valid index.
    i = (i + 1) % count;
    SpawnPoint* point = spawnPoints[at].get();
    return point ? point->transform() : nullptr;
}

}  // namespace stel

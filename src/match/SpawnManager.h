#pragma once
// The scene's spawn points, handed out by player id or round robin.
#include <vector>

#include "util/Singleton.h"

namespace stel {

class SpawnPoint;

class SpawnManager : public Singleton<SpawnManager> {
public:
    std::vector<Ref<SpawnPoint>> spawnPoints;
    int i = 0;  // round-robin cursor

    // The spawn point at playerId when there is one, else the one at the cursor; the cursor moves on.
    Transform* GetSpawnPointTransformByIndex(int playerId);
};

}  // namespace stel

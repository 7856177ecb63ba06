#pragma once
// Creates the shooters of the match: the local player's from the selected weapon's template, and bots.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"

namespace stel {

class Level;
class PlayerInputController;
class PlayerUIController;

class PlayerCreator : public MonoBehaviour {
public:
    static inline Ref<PlayerCreator> instance;

    std::vector<Ref<Transform>> SpawnPoints;
    std::vector<Ref<GameObject>> PlayersList;               // shooter templates, one per weapon
    std::vector<Ref<PlayerUIController>> uiControllerList;  // indexed by player id
    Ref<Level> level;

    void Awake() override;
    void OnDestroy() override;

    // The local shooter; null when the level has no player spawn point or the weapon has no template.
    PlayerInputController* CreatePlayer();
    // A bot shooter with the given identity at the level's opponent spawn point.
    PlayerInputController* CreateAIPlayer(int32_t id, const std::string& name, const std::string& countryCode,
                                          int32_t power, int32_t awatarId, int32_t characterId,
                                          float maxHealth);
    // Profile CurrentSelectedCharacter - 1: the weapon's template and rifle index.
    static int getVID();
    PlayerUIController* UiPanel(int32_t playerId) const;

private:
    GameObject* Spawn(int characterId, const Ref<Transform>& at) const;
    void CreateDefaultBot();
};

}  // namespace stel

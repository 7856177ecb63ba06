#pragma once
// Creates the shooters of the match: the local player's from the selected weapon's template, and bots.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "match/MatchLoadout.h"

namespace stel {

class Level;
class PlayerInputController;
class PlayerPanel;

class PlayerCreator : public MonoBehaviour {
public:
    static inline Ref<PlayerCreator> instance;

    std::vector<Ref<Transform>> SpawnPoints;
    std::vector<Ref<GameObject>> PlayersList;        // shooter templates, one per weapon
    std::vector<Ref<PlayerPanel>> uiControllerList;  // indexed by player id
    Ref<Level> level;
    // The local player's rifle and identity for this match, set as the scene is built.
    MatchLoadout loadout;

    void Awake() override;
    void OnDestroy() override;

    // The local shooter; null when the level has no player spawn point or the weapon has no template.
    PlayerInputController* CreatePlayer();
    // The bot of a fresh match: a drawn identity and weapon, its power from the player's winning run.
    PlayerInputController* CreateAIPlayer(int32_t id);
    // A bot that takes over from a leaver, with the leaver's identity and seat; health is the total it
    // goes on from.
    PlayerInputController* CreateAIPlayer(int32_t id, const std::string& playerName,
                                          const std::string& playerCountry, float health, int32_t power,
                                          int32_t awatarId, int32_t characterId, float MaxHealth);
    // The master client seats a bot beside its player: offline in every two-shooter match, online when
    // the lobby gave the room's empty seat to one.
    static bool MatchHasBot();
    // min(30 + 5 k w, 300) for w wins in a row, k growing with w.
    static int32_t BotPower(int32_t lastWinCount);
    // A weapon index other than the player's, when 20 draws can find one.
    int DrawBotWeapon() const;
    // The loadout's weapon id - 1: the weapon's template and rifle index.
    static int getVID();
    PlayerPanel* UiPanel(int32_t playerId) const;

private:
    GameObject* Spawn(int characterId, const Ref<Transform>& at) const;
    PlayerInputController* MakeBot(GameObject* shooter, int32_t id, const std::string& name,
                                   const std::string& country);
};

}  // namespace stel

/*
 * Puts the shooters of a match on the level's firing lines and gives each its starting data.
 * CreatePlayer takes the level on show, orders SpawnPoints by player id, spawns the local shooter
 * and, where MatchHasBot agrees, seats a bot beside it. Both CreateAIPlayer overloads build on the
 * level and SpawnPoints that CreatePlayer leaves behind, so it has to run first. Each shooter ends
 * in SetInitialData, which also sends its data to the other clients.
 */
#include "match/PlayerCreator.h"

#include <algorithm>
#include <utility>

#include "art/GamePictures.h"
#include "engine/core/Random.h"
#include "match/GamePlayController.h"
#include "match/Level.h"
#include "match/MultiPlayerGame.h"
#include "match/PlayerController.h"
#include "match/PlayerInputController.h"
#include "match/PlayerPanel.h"
#include "services/net/NetworkClient.h"
#include "services/net/NetworkSystem.h"

namespace stel {

// Offline every two-shooter match has its bot; online only a room whose empty seat the lobby gave it.
bool PlayerCreator::MatchHasBot() {
    const NetworkClient& client = NetworkClient::Instance();
    // Just the master client may answer yes, so two clients in one room never seat a bot each.
    if (MultiPlayerGame::isSinglePlayer || !client.IsMasterClient()) return false;
    if (client.OfflineMode()) return true;
    const NetRoom* room = client.CurrentRoom();
    // Having no room, or a room without the key, counts as no bot.
    return room && TryGet<bool>(room->customProperties, MultiPlayerGame::BOT_SEATED).value_or(false);
}

void PlayerCreator::Awake() {
    instance = this;
}

void PlayerCreator::OnDestroy() {
    // Cleared only while it still names this object, so a creator that has since taken the place
    // is not wiped out by the old one's end.
    if (instance == this) instance = nullptr;
}

// Ids count from 1 and templates from 0: id 3 gives index 2. Without a creator the first weapon
// stands in.
int PlayerCreator::getVID() {
    return instance ? instance->loadout.weaponId - 1 : 0;
}

PlayerPanel* PlayerCreator::UiPanel(int32_t playerId) const {
    if (playerId < 0 || playerId >= static_cast<int32_t>(uiControllerList.size())) return nullptr;
    return uiControllerList[playerId].get();
}

// The index is checked here but the spawn point is not: callers test it for null first.
GameObject* PlayerCreator::Spawn(int characterId, const Ref<Transform>& at) const {
    if (characterId < 0 || characterId >= static_cast<int>(PlayersList.size()) || !PlayersList[characterId])
        return nullptr;
    return NetworkSystem::Get().Instantiate(PlayersList[characterId]->name, at->position(), at->rotation(),
                                            0);
}

PlayerInputController* PlayerCreator::CreatePlayer() {
    NetworkClient& client = NetworkClient::Instance();
    bool isMaster = client.IsMasterClient();
    // The level shown, even when an opponent who left before the start has turned this into a ladder.
    level = GamePlayController::instance ? GamePlayController::instance->CurrentLevel() : nullptr;
    if (!level) return nullptr;
    if (level->LevelCamera) level->LevelCamera->SetActive(false);
    // By player id as this client sees the range: its own player at the player's line, the rival at the
    // opponent's, whichever id each has.
    int32_t id = isMaster ? 0 : 1;
    SpawnPoints = {level->playerSpawnPoint, level->opponentSpawnPoint};
    // After the swap SpawnPoints[own id] is the player's line on either client. For id 1,
    // SpawnPoints[1] is the player's line and SpawnPoints[0] the rival's; a bot that takes over a
    // seat is placed by this table.
    if (id == 1) std::swap(SpawnPoints[0], SpawnPoints[1]);
    if (!level->playerSpawnPoint) return nullptr;
    int vid = getVID();
    GameObject* shooter = Spawn(vid, level->playerSpawnPoint);
    if (!shooter) return nullptr;

    auto* input = shooter->GetComponent<PlayerInputController>();
    auto* data = shooter->GetComponent<PlayerController>();
    data->myId = id;
    data->isLocal = true;
    if (GamePlayController::instance) GamePlayController::instance->localPlayer = input;

    // An ID of 0 counts as no record and gives power 30; otherwise the value is cut to a whole
    // number, 42.9 to 42.
    const bool weaponKnown = loadout.weapon.ID != 0;
    const int32_t power = weaponKnown ? static_cast<int32_t>(loadout.weapon.Accelration) : 30;
    input->SetInitialData(id, power, 0, loadout.countryCode, loadout.avatarId, vid);
    input->targetBlocker = level->playerTargetBlocker;

    // Id 1 is free here: MatchHasBot holds only on the master client, whose own player has id 0.
    if (MatchHasBot()) CreateAIPlayer(1);
    return input;
}

// The factor steps up with the run: 0 wins give 30, 5 give 55, 6 give 90, 10 give 180. From 18
// wins on the cap of 300 holds.
int32_t PlayerCreator::BotPower(int32_t w) {
    int32_t k = w <= 5 ? 1 : w <= 9 ? 2 : w <= 19 ? 3 : 4;
    return std::min(30 + 5 * k * w, 300);
}

// One draw and up to 19 redraws. The limit ends the loop when there is a single template, and the
// bot then carries the player's weapon.
int PlayerCreator::DrawBotWeapon() const {
    int count = static_cast<int>(PlayersList.size());
    int weapon = Random::Range(0, count);
    for (int draw = 1; draw < 20 && weapon == getVID(); ++draw)
        weapon = Random::Range(0, count);
    return weapon;
}

// isAI has to be set before the input controller asks who is human: this client spawned the bot,
// so the flag is what keeps it off the local player's controls.
PlayerInputController* PlayerCreator::MakeBot(GameObject* shooter, int32_t id, const std::string& name,
                                              const std::string& country) {
    auto* data = shooter->GetComponent<PlayerController>();
    data->myId = id;
    data->playerName = name;
    data->countryCode = country;
    data->isAI = true;
    return shooter->GetComponent<PlayerInputController>();
}

PlayerInputController* PlayerCreator::CreateAIPlayer(int32_t id) {
    if (!level || !level->opponentSpawnPoint) return nullptr;
    int weapon = DrawBotWeapon();
    GameObject* shooter = Spawn(weapon, level->opponentSpawnPoint);
    if (!shooter) return nullptr;
    // Must come before front(), which needs a filled list. Identities already drawn are kept, so
    // the bot is the same rival until the list is cleared.
    MultiPlayerGame::setAIData();
    const AIPlayerData& who = MultiPlayerGame::TempNamesList.front();
    PlayerInputController* input = MakeBot(shooter, id, who.aiName, who.aiCountry);
    input->targetBlocker = level->OpponentTargetBlocker;
    input->SetInitialData(id, BotPower(loadout.lastWinCount), 0, who.aiCountry,
                          Random::Range(0, GamePictures::kAvatarCount), weapon);
    return input;
}

PlayerInputController* PlayerCreator::CreateAIPlayer(int32_t id, const std::string& playerName,
                                                     const std::string& playerCountry, float health,
                                                     int32_t power, int32_t awatarId, int32_t characterId,
                                                     float MaxHealth) {
    // The id is the leaver's seat and indexes SpawnPoints, so before CreatePlayer has filled the
    // table this returns null.
    if (id < 0 || id >= static_cast<int32_t>(SpawnPoints.size()) || !SpawnPoints[id]) return nullptr;
    GameObject* shooter = Spawn(characterId, SpawnPoints[id]);
    if (!shooter) return nullptr;
    PlayerInputController* input = MakeBot(shooter, id, playerName, playerCountry);
    if (level) input->targetBlocker = level->OpponentTargetBlocker;  // the leaver was the rival
    // The bot goes on from the leaver's total: its starting score is the health it is given.
    input->SetInitialData(id, power, health, playerCountry, awatarId, characterId);
    // pController is set by now even if Start has not run, because SetInitialData fetches it.
    input->pController->MaxHeath = MaxHealth;
    return input;
}

}  // namespace stel

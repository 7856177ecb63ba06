#include "match/PlayerCreator.h"

#include "NetworkClient.h"
#include "NetworkSystem.h"
#include "match/GamePlayController.h"
#include "match/Level.h"
#include "match/LevelsManager.h"
#include "match/MultiPlayerGame.h"
#include "match/PlayerController.h"
#include "match/PlayerInputController.h"
#include "match_ui/PlayerUIController.h"
#include "profile/PlayerDataController.h"

namespace stel {

namespace {
const PlayerDataSerializeable* Profile() {
    return PlayerDataController::Instance ? &PlayerDataController::Instance->playerData : nullptr;
}
}  // namespace

void PlayerCreator::Awake() {
    instance = this;
}

void PlayerCreator::OnDestroy() {
    if (instance == this) instance = nullptr;
}

int PlayerCreator::getVID() {
    const PlayerDataSerializeable* profile = Profile();
    return profile ? profile->CurrentSelectedCharacter - 1 : 0;
}

PlayerUIController* PlayerCreator::UiPanel(int32_t playerId) const {
    if (playerId < 0 || playerId >= static_cast<int32_t>(uiControllerList.size())) return nullptr;
    return uiControllerList[playerId].get();
}

GameObject* PlayerCreator::Spawn(int characterId, const Ref<Transform>& at) const {
    if (characterId < 0 || characterId >= static_cast<int>(PlayersList.size()) || !PlayersList[characterId])
        return nullptr;
    return NetworkSystem::Get().Instantiate(PlayersList[characterId]->name, at->position(), at->rotation(),
                                            0);
}

PlayerInputController* PlayerCreator::CreatePlayer() {
    NetworkClient& client = NetworkClient::Instance();
    bool isMaster = client.IsMasterClient();
    level = LevelsManager::instance ? LevelsManager::instance->CurrentLevel() : nullptr;
    if (!level) return nullptr;
    if (level->LevelCamera) level->LevelCamera->SetActive(false);
    if (!level->playerSpawnPoint) return nullptr;
    int vid = getVID();
    GameObject* shooter = Spawn(vid, level->playerSpawnPoint);
    if (!shooter) return nullptr;

    auto* input = shooter->GetComponent<PlayerInputController>();
    auto* data = shooter->GetComponent<PlayerController>();
    int32_t id = isMaster ? 0 : 1;
    data->myId = id;
    data->isLocal = true;
    if (GamePlayController::instance) GamePlayController::instance->localPlayer = input;

    const PlayerDataSerializeable* profile = Profile();
    int32_t power = 30;
    if (profile && vid >= 0 && vid < static_cast<int>(profile->PlayersList.size()))
        power = static_cast<int32_t>(profile->PlayersList[vid].Accelration);
    input->SetInitialData(id, power, 0, profile ? profile->countryCode : "",
                          profile ? profile->playerAwatarId : 0, vid);
    input->targetBlocker = level->playerTargetBlocker;

    if (isMaster && client.OfflineMode() && !MultiPlayerGame::isSinglePlayer) CreateDefaultBot();
    return input;
}

PlayerInputController* PlayerCreator::CreateAIPlayer(int32_t id, const std::string& name,
                                                     const std::string& countryCode, int32_t power,
                                                     int32_t awatarId, int32_t characterId, float maxHealth) {
    if (!level || !level->opponentSpawnPoint) return nullptr;
    GameObject* shooter = Spawn(characterId, level->opponentSpawnPoint);
    if (!shooter) return nullptr;
    auto* input = shooter->GetComponent<PlayerInputController>();
    auto* data = shooter->GetComponent<PlayerController>();
    data->isAI = true;
    data->playerName = name;
    input->SetInitialData(id, power, maxHealth, countryCode, awatarId, characterId);
    input->targetBlocker = level->OpponentTargetBlocker;
    return input;
}

void PlayerCreator::CreateDefaultBot() {
    CreateAIPlayer(1, "Rival", "pk", 30, 0, getVID(), 0.0f);
}

}  // namespace stel

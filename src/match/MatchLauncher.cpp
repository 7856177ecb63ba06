#include "match/MatchLauncher.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Content.h"
#include "match/MConstants.h"
#include "match/MultiPlayerGame.h"
#include "profile/PlayerData.h"
#include "profile/PlayerDataController.h"
#include "services/net/NetworkClient.h"
#include "services/net/NetworkSystem.h"

namespace stel {

namespace {
constexpr const char* kMatchScene = "Sniper_Shooting_Final_3Envs";
constexpr const char* kLevelsFile = "levels.json";
}  // namespace

bool MatchLauncher::IsKnownMode(const std::string& mode) {
    return LevelArray(mode) != nullptr;
}

const char* MatchLauncher::LevelArray(const std::string& mode) {
    if (mode == "ladder") return "Levels";
    if (mode == "bottle") return "BottleLevels";
    if (mode == "versus") return "MultiPlayerLevels";
    if (mode == "rush") return "Rush";
    return nullptr;
}

std::optional<std::string> MatchLauncher::CheckStart(const std::string& mode, int level) {
    const char* array = LevelArray(mode);
    if (!array) return "unknown mode '" + mode + "' (ladder, bottle, versus or rush)";
    auto catalogue = Content::Load(kLevelsFile);
    if (!catalogue) return std::string("the level catalogue ") + kLevelsFile + " cannot be read";
    int count = static_cast<int>(catalogue->value(array, nlohmann::json::array()).size());
    if (level < 1 || level > count)
        return "no level " + std::to_string(level) + " in " + mode + " (levels 1 to " +
               std::to_string(count) + ")";
    return std::nullopt;
}

void MatchLauncher::SetMatchFlags(const std::string& mode, int level) {
    MConstants::CurrentLevelNumber = level;
    MultiPlayerGame::isSinglePlayer = mode == "ladder" || mode == "bottle";
    MultiPlayerGame::isRushMode = mode == "rush";
    if (mode == "ladder") MConstants::CurrentGameMode = MConstants::GAME_MODES::SINGLE_PLAYER;
    if (mode == "bottle") MConstants::CurrentGameMode = MConstants::GAME_MODES::BOTTLE;
    if (mode == "versus") MConstants::CurrentGameMode = MConstants::GAME_MODES::MULTI_PLAYER;
}

void MatchLauncher::EnsureProfileStore() {
    if (PlayerDataController::Instance) return;
    GameObject* obj = GameObject::Create("PlayerDataController");
    obj->SetActive(false);
    auto* catalogue = obj->AddComponent<PlayerData>();
    catalogue->LoadCatalogue();
    auto* store = obj->AddComponent<PlayerDataController>();
    store->defaultPlayerDataObject = obj;
    obj->SetActive(true);
}

void MatchLauncher::Launch(const std::string& mode, int level) {
    EnsureProfileStore();
    SetMatchFlags(mode, level);
    if (!MultiPlayerGame::isSinglePlayer) MultiPlayerGame::setAIData();
    NetworkSystem::Get();  // the room's clock follows the engine's from here on
    NetworkClient& client = NetworkClient::Instance();
    client.SetOfflineMode(true);
    // The lobby names the local player before a match; started straight away, the match does, so the
    // player's panel shows the profile's name.
    client.SetNickName(MultiPlayerGame::getPlayerName());
    if (!client.InRoom()) client.JoinRandomRoom();
    SceneManager::LoadScene(kMatchScene);
}

}  // namespace stel

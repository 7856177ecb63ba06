#include "match/MatchLauncher.h"

#include "engine/core/SceneManager.h"
#include "match/LevelCatalogue.h"
#include "match/MatchSetup.h"
#include "match/MultiPlayerGame.h"
#include "profile/PlayerDataController.h"
#include "services/net/NetworkClient.h"
#include "services/net/NetworkSystem.h"
#include "util/GameNames.h"

namespace stel {

bool MatchLauncher::IsKnownMode(const std::string& mode) {
    return MatchSetup::KindNamed(mode).has_value();
}

std::optional<std::string> MatchLauncher::CheckStart(const std::string& mode, int level) {
    const std::optional<MatchKind> kind = MatchSetup::KindNamed(mode);
    if (!kind) return "unknown mode '" + mode + "' (ladder, bottle, versus or rush)";
    if (LevelCatalogue::Get().is_null())
        return std::string("the level catalogue ") + ContentFiles::Levels + " cannot be read";
    const MatchSetup setup = MatchSetup::For(*kind, level);
    const int count = LevelCatalogue::Count(setup);
    if (!LevelCatalogue::Record(setup))
        return "no level " + std::to_string(level) + " in " + mode + " (levels 1 to " +
               std::to_string(count) + ")";
    return std::nullopt;
}

void MatchLauncher::Launch(const std::string& mode, int level) {
    PlayerDataController::EnsureStore();
    MatchSetup::For(MatchSetup::KindNamed(mode).value_or(MatchKind::Ladder), level).Apply();
    if (!MultiPlayerGame::isSinglePlayer) MultiPlayerGame::setAIData();
    NetworkSystem::Get();  // the room's clock follows the engine's from here on
    NetworkClient& client = NetworkClient::Instance();
    client.SetOfflineMode(true);
    // The lobby names the local player before a match; started straight away, the match does, so the
    // player's panel shows the profile's name.
    client.SetNickName(MultiPlayerGame::getPlayerName());
    if (!client.InRoom()) client.JoinRandomRoom();
    SceneManager::LoadScene(SceneNames::Match);
}

}  // namespace stel

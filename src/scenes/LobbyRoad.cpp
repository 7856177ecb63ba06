/*
 * Checks a match asked for by name and then requests it. Start leaves its wishes in static fields
 * that outlast the scene change, then loads the menu.
 */
#include "scenes/LobbyRoad.h"

#include "engine/core/SceneManager.h"
#include "lobby/MultiLobbyPanel.h"
#include "match/LevelCatalogue.h"
#include "match/MConstants.h"
#include "match/MatchSetup.h"
#include "util/GameNames.h"

namespace stel {

std::optional<std::string> LobbyRoad::CheckStart(const std::string& mode, int level, int environment) {
    const std::optional<MatchKind> kind = MatchSetup::KindNamed(mode);
    if (!kind) return "unknown mode '" + mode + "' (ladder, bottle, versus or rush)";
    // Zero passes without a lookup, as it means no environment was chosen.
    if (environment != 0 && !SceneNames::Environment(environment))
        return "no environment " + std::to_string(environment) + " (environments 1 to 4)";
    // Tested before the level lookup, so an unreadable file is not reported as a missing level.
    if (LevelCatalogue::Get().is_null())
        return std::string("the level catalogue ") + ContentFiles::Levels + " cannot be read";
    const MatchSetup setup = MatchSetup::For(*kind, level);
    if (!LevelCatalogue::Record(setup))
        return "no level " + std::to_string(level) + " in " + mode + " (levels 1 to " +
               std::to_string(LevelCatalogue::Count(setup)) + ")";
    return std::nullopt;
}

void LobbyRoad::Start(const std::string& mode, int level, bool online, int environment) {
    MultiLobbyPanel::requestedOnline = online;
    const char* scene = SceneNames::Environment(environment);
    // A std::string cannot be made from a null pointer, so no scene becomes an empty name.
    MultiLobbyPanel::requestedScene = scene ? scene : "";
    MConstants::isShowName = false;  // a match asked for by name goes straight to play; naming can wait
    // An unknown mode quietly becomes a ladder match, so call CheckStart first.
    MultiLobbyPanel::requestedMatch =
        MatchSetup::For(MatchSetup::KindNamed(mode).value_or(MatchKind::Ladder), level);
    SceneManager::LoadScene(SceneNames::Menu);
}

}  // namespace stel

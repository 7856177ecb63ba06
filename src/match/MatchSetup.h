#pragma once
// What a kind of match and a level number mean to the match: the level array it plays from and the
// match flags the menus leave for the match scene. The one place that knows the mapping; the launcher,
// the level catalogue of the scene and the clocks all ask it.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "match/MConstants.h"

namespace stel {

class Level;
class LevelsManager;

enum class MatchKind : int32_t { Ladder = 0, Bottle = 1, Versus = 2, Rush = 3 };

struct MatchSetup {
    MatchKind kind = MatchKind::Ladder;
    int32_t levelNumber = 1;
    // The array's key in the level catalogue, and the same array in the scene's LevelsManager.
    const char* levelArray = "Levels";
    std::vector<Ref<Level>> LevelsManager::*levels = nullptr;
    // Empty for rush: a rush match keeps the game mode of the last menu choice.
    std::optional<MConstants::GAME_MODES> gameMode;
    bool isSinglePlayer = true;
    bool isRushMode = false;

    static MatchSetup For(MatchKind kind, int32_t levelNumber);
    // The setup the match flags describe now.
    static MatchSetup Current();
    // The kinds by the names the command line and the reports use: ladder, bottle, versus, rush.
    static std::optional<MatchKind> KindNamed(const std::string& name);
    static const char* NameOf(MatchKind kind);

    // Writes CurrentLevelNumber, CurrentGameMode (kept for rush), isSinglePlayer and isRushMode.
    void Apply() const;
};

}  // namespace stel

/*
 * Keeps one table row per kind of match and turns a kind or a name into its level array, game mode
 * and flags. For copies a row into a setup, Apply writes that setup to the static match flags, and
 * Current reads the flags back into a kind. Those flags are the state shared between setting up a
 * match and playing it.
 */
#include "match/MatchSetup.h"

#include "match/LevelsManager.h"
#include "match/MultiPlayerGame.h"

namespace stel {

namespace {
using Mode = MConstants::GAME_MODES;

struct KindRow {
    MatchKind kind;
    const char* name;
    const char* levelArray;
    std::vector<Ref<Level>> LevelsManager::*levels;
    std::optional<Mode> gameMode;
    bool isSinglePlayer;
    bool isRushMode;
};

const KindRow kKinds[] = {
    {MatchKind::Ladder, "ladder", "Levels", &LevelsManager::Levels, Mode::SINGLE_PLAYER, true, false},
    {MatchKind::Bottle, "bottle", "BottleLevels", &LevelsManager::BottleLevels, Mode::BOTTLE, true, false},
    {MatchKind::Versus, "versus", "MultiPlayerLevels", &LevelsManager::MultiPlayerLevels, Mode::MULTI_PLAYER,
     false, false},
    {MatchKind::Rush, "rush", "Rush", &LevelsManager::Rush, std::nullopt, false, true},
};

const KindRow& RowOf(MatchKind kind) {
    for (const KindRow& row : kKinds)
        if (row.kind == kind) return row;
    // A kind without a row gets the ladder row, which therefore has to stay first in the table.
    return kKinds[0];
}
}  // namespace

MatchSetup MatchSetup::For(MatchKind kind, int32_t levelNumber) {
    const KindRow& row = RowOf(kind);
    return {kind, levelNumber, row.levelArray, row.levels, row.gameMode, row.isSinglePlayer, row.isRushMode};
}

MatchSetup MatchSetup::Current() {
    MatchKind kind = MatchKind::Versus;
    // isSinglePlayer is tested first and wins if both flags are set; with neither set the kind is
    // versus.
    if (MultiPlayerGame::isSinglePlayer)
        kind = MConstants::CurrentGameMode == Mode::BOTTLE ? MatchKind::Bottle : MatchKind::Ladder;
    else if (MultiPlayerGame::isRushMode)
        kind = MatchKind::Rush;
    return For(kind, MConstants::CurrentLevelNumber);
}

std::optional<MatchKind> MatchSetup::KindNamed(const std::string& name) {
    for (const KindRow& row : kKinds)
        if (name == row.name) return row.kind;
    return std::nullopt;
}

const char* MatchSetup::NameOf(MatchKind kind) {
    return RowOf(kind).name;
}

void MatchSetup::Apply() const {
    MConstants::CurrentLevelNumber = levelNumber;
    // After a bottle setup, a rush setup leaves BOTTLE standing. Current still answers Rush,
    // because it looks at the mode only when isSinglePlayer is set.
    if (gameMode) MConstants::CurrentGameMode = *gameMode;
    MultiPlayerGame::isSinglePlayer = isSinglePlayer;
    MultiPlayerGame::isRushMode = isRushMode;
}

}  // namespace stel

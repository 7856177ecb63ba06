/*
 * Finds the level object for a match: MatchSetup supplies a pointer to one of the array members,
 * and At does the bounds check.
 */
#include "match/LevelsManager.h"

#include "match/Level.h"
#include "match/MConstants.h"

namespace stel {

void LevelsManager::Awake() {
    instance = this;
}

Level* LevelsManager::At(const std::vector<Ref<Level>>& levels, int levelNumber) {
    if (levelNumber < 1 || levelNumber > static_cast<int>(levels.size())) return nullptr;
    return levels[levelNumber - 1].get();
}

Level* LevelsManager::CurrentLevel() const {
    const MatchSetup setup = MatchSetup::Current();
    return At(this->*setup.levels, setup.levelNumber);
}

// Uses the given kind with the current level number, whatever kind the match flags name.
Level* LevelsManager::LevelOf(MatchKind kind) const {
    const MatchSetup setup = MatchSetup::For(kind, MConstants::CurrentLevelNumber);
    return At(this->*setup.levels, setup.levelNumber);
}

}  // namespace stel

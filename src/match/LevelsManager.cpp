#include "match/LevelsManager.h"

#include "match/Level.h"
#include "match/MConstants.h"
#include "match/MultiPlayerGame.h"

namespace stel {

void LevelsManager::Awake() {
    instance = this;
}

Level* LevelsManager::At(const std::vector<Ref<Level>>& levels, int levelNumber) {
    if (levelNumber < 1 || levelNumber > static_cast<int>(levels.size())) return nullptr;
    return levels[levelNumber - 1].get();
}

Level* LevelsManager::CurrentLevel() const {
    int n = MConstants::CurrentLevelNumber;
    if (MultiPlayerGame::isSinglePlayer)
        return At(MConstants::CurrentGameMode == MConstants::GAME_MODES::BOTTLE ? BottleLevels : Levels, n);
    return At(MultiPlayerGame::isRushMode ? Rush : MultiPlayerLevels, n);
}

}  // namespace stel

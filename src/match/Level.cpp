/*
 * Shows a level's scenery and publishes its rival's deviation when the level is enabled, and tells
 * whether one shot here could make a given score.
 */
#include "match/Level.h"

#include <algorithm>

#include "match/MConstants.h"
#include "match/SC_BulletTarget.h"

namespace stel {

void Level::OnEnable() {
    if (LevelEnv) LevelEnv->SetActive(true);
    MConstants::AI_DEAVITION = AITargetDeviation;
}

bool Level::CanScore(int32_t score) const {
    // A miss is possible even without scenery, so it is settled before LevelEnv is needed.
    if (score == 0) return true;
    if (!LevelEnv) return false;
    // Thrown bottles wait inactive until they fly, and still score.
    const auto targets = LevelEnv->GetComponentsInChildren<SC_BulletTarget>(true);
    return std::any_of(targets.begin(), targets.end(),
                       [score](const SC_BulletTarget* t) { return t->targetScore == score; });
}

}  // namespace stel

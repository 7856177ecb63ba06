/*
 * Shows the level's scenery and publishes its AITargetDeviation when enabled.
 */
#include "match/Level.h"

#include "match/MConstants.h"

namespace stel {

void Level::OnEnable() {
    if (LevelEnv) LevelEnv->SetActive(true);
    MConstants::AI_DEAVITION = AITargetDeviation;
}

}  // namespace stel

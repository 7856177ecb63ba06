#pragma once
// The record of one level: shots, distance, wind, star thresholds, and the level's scene objects.
#include <cstdint>
#include <vector>

#include "engine/core/MonoBehaviour.h"

namespace stel {

class Level : public MonoBehaviour {
public:
    int32_t TotalRound = 6;
    int32_t Distance = 10;
    float time = 0.0f;  // length of a rush level, in seconds
    bool isTimedMission = false;
    bool isSurvivalMission = false;
    float maxTargetDeviation = 1.0f;
    float AITargetDeviation = 1.0f;
    // Ascending: element i is the score for star i + 1; the last one also ends the level at once.
    std::vector<float> ScoreStarsText;
    Ref<Transform> playerSpawnPoint;
    Ref<Transform> opponentSpawnPoint;
    Ref<GameObject> aiTargetPoint;
    Ref<GameObject> LevelCamera;
    Ref<GameObject> LevelEnv;
    Ref<GameObject> OpponentTargetBlocker;
    Ref<GameObject> playerTargetBlocker;

    void OnEnable() override;
    // A score one shot at this level can make: 0 for a miss, or the score of one of its targets.
    bool CanScore(int32_t score) const;
};

}  // namespace stel

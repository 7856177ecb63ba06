#pragma once
// The level catalogue of the match scene, one array per kind of match, indexed by level number - 1. The
// scene builds only the level played; the other places of its array stay empty.
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "match/MatchSetup.h"

namespace stel {

class Level;

class LevelsManager : public MonoBehaviour {
public:
    static inline Ref<LevelsManager> instance;

    std::vector<Ref<Level>> Levels;
    std::vector<Ref<Level>> MultiPlayerLevels;
    std::vector<Ref<Level>> BottleLevels;
    std::vector<Ref<Level>> Rush;
    Ref<GameObject> targetObject;

    void Awake() override;
    void SetStartTime() {}
    void SetEndTime() {}

    // The level the current match flags name (ladder, bottle, versus or rush); null when the level
    // number is outside its array or that level is not built.
    Level* CurrentLevel() const;
    // The level of the current level number in that kind's array, or null.
    Level* LevelOf(MatchKind kind) const;
    // Element levelNumber - 1 of an array, or null.
    static Level* At(const std::vector<Ref<Level>>& levels, int levelNumber);
};

}  // namespace stel

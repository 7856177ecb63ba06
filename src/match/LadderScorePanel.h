#pragma once
// The single-player score panel as the match sees it: set up for the level, told each shot's points,
// asked for the next wind.
#include "engine/core/MonoBehaviour.h"

namespace stel {

class Level;

class LadderScorePanel : public MonoBehaviour {
public:
    virtual void InitData(Level* currentData) = 0;
    virtual void OnTargetHit(int score) = 0;
    // Draws a new wind for the next shot.
    virtual void SetWindValues() = 0;
};

}  // namespace stel

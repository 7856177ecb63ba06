#pragma once
// The two-shooter turn counter as the match sees it: set up for the level, told each shot's points.
#include "engine/core/MonoBehaviour.h"

namespace stel {

class Level;

class VersusScorePanel : public MonoBehaviour {
public:
    virtual void InitData(Level* currentData) = 0;
    // isPlayer: the shooter is a human (false for the bot).
    virtual void OnTargetHit(int score, bool isPlayer) = 0;
    // Master client, before it hands a turn over: draws the wind of the turn into MConstants when a round
    // begins, showing nothing yet.
    virtual void PrepareTurnWind() = 0;
    // Shows the wind in force (MConstants), as a turn hand-over brought it, drawing none.
    virtual void ShowWind() = 0;
};

}  // namespace stel

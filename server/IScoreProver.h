#pragma once
// What proves a reported score: the report's replay played again, off the thread that asks, to the
// verdict of whether it plays back as it was recorded.
#include <functional>

#include "replay/Replay.h"
#include "replay/ReplayPlayback.h"

namespace stel {

class IScoreProver {
public:
    virtual ~IScoreProver() = default;
    // Plays the replay again; done runs once, later and on the prover's own thread, with the verdict.
    // False, and done never runs, when as many replays wait as the prover takes.
    virtual bool Prove(Replay replay, std::function<void(ReplayVerdict)> done) = 0;
};

}  // namespace stel

#pragma once
// The report of a replay played back, in the autoplayer's form: each shot with the wind the HUD showed
// and its score, the totals and the outcome, and whether the replay played back as it was recorded.
#include <memory>

#include <nlohmann/json.hpp>

#include "autoplay/MatchReport.h"
#include "replay/ReplayPlayback.h"

namespace stel {

class GamePlayController;

class ReplayReport {
public:
    // Notes every shot the match counts from now on, with the wind shown.
    void Watch(GamePlayController& match);
    // The report once the playback is over.
    nlohmann::json ToJson(const Replay& replay, const ReplayVerdict& verdict) const;

private:
    std::shared_ptr<MatchReport> report_ = std::make_shared<MatchReport>();
};

}  // namespace stel

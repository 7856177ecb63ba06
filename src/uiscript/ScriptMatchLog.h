#pragma once
// The matches a UI script had the autoplayer play, in order. A report comes in when its game-over
// screen is up, before the script claims the reward; it is completed from the profile once the script
// has left that match (or the script ends), so the gold it shows is what the match really paid.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "autoplay/MatchReport.h"
#include "engine/core/Object.h"

namespace stel {

class GamePlayController;

class ScriptMatchLog {
public:
    // The report of the match that controller runs, still on its game-over screen.
    void Add(const MatchReport& report, GamePlayController* controller);
    // Completes the last report once its match is gone; call each frame.
    void Update();
    // Completes the last report now: the script is over.
    void Close();

    const std::vector<MatchReport>& reports() const { return reports_; }
    // {"matches": [...]}
    static nlohmann::json ToJson(const std::vector<MatchReport>& reports);

private:
    void CompleteLast();

    std::vector<MatchReport> reports_;
    Ref<GamePlayController> open_;
    bool lastOpen_ = false;
};

}  // namespace stel

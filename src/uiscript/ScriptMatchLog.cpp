/*
 * Stores each report as it arrives and has it completed from the profile later, once. lastOpen_
 * says that the newest report still waits for this; open_ tests false when its match is gone.
 */
#include "uiscript/ScriptMatchLog.h"

#include "autoplay/Autoplayer.h"
#include "match/GamePlayController.h"

namespace stel {

void ScriptMatchLog::Add(const MatchReport& report, GamePlayController* controller) {
    // The earlier report has to be completed before the push, as CompleteLast works on the last
    // element.
    if (lastOpen_) CompleteLast();
    reports_.push_back(report);
    open_ = controller;
    lastOpen_ = true;
}

void ScriptMatchLog::Update() {
    if (lastOpen_ && !open_) CompleteLast();
}

void ScriptMatchLog::Close() {
    if (lastOpen_) CompleteLast();
}

void ScriptMatchLog::CompleteLast() {
    Autoplayer::ReadProfile(reports_.back());
    lastOpen_ = false;
}

nlohmann::json ScriptMatchLog::ToJson(const std::vector<MatchReport>& reports) {
    nlohmann::json matches = nlohmann::json::array();
    for (const MatchReport& r : reports)
        matches.push_back(r.ToJson());
    return {{"matches", matches}};
}

}  // namespace stel

/*
 * Runs a recorded match to its end without waiting for real time and hands back the playback's
 * verdict and report. Each tick advances one fixed frame, then looks for the playback and the
 * match controller, which exist only once the started replay has come up. The static match values
 * are reset on both sides of the run, so neither run leaks into the other.
 */
#include "scenes/ReplayCheck.h"

#include "engine/core/Engine.h"
#include "engine/core/FramePacer.h"
#include "match/GamePlayController.h"
#include "match/MConstants.h"
#include "match/MultiPlayerGame.h"
#include "replay/ReplayLaunch.h"
#include "replay/ReplayReport.h"
#include "replay/ReplayRules.h"
#include "scenes/GameScenes.h"
#include "services/net/NetworkClient.h"

namespace stel {

namespace {
// The frames a replay may take to come up before its own frames count.
constexpr int kLoadFrames = 2;
}  // namespace

ReplayCheckResult ReplayCheck::Run(const Replay& replay) {
    ReplayCheckResult result;
    if (auto why = ReplayRules::Check(replay)) {
        result.verdict.why = *why;
        return result;
    }
    MConstants::ResetToStartValues();
    MultiPlayerGame::ResetToStartValues();
    Engine engine;
    GameScenes::RegisterAll();
    ReplayLaunch::Start(replay);
    ReplayReport report;
    bool watching = false;
    // An endFrame of 100 gives 103, so at most 104 ticks; a playback that never finishes still
    // ends the loop.
    const long most = static_cast<long>(replay.outcome.endFrame) + kLoadFrames + 1;
    for (long frame = 0; frame <= most; ++frame) {
        engine.Tick(FramePacer::kFrameSeconds);
        ReplayPlayback* playback = ReplayPlayback::instance.get();
        if (!watching && playback && GamePlayController::instance) {
            report.Watch(*GamePlayController::instance);
            watching = true;
        }
        if (playback && playback->done()) {
            result.verdict = playback->verdict();
            result.report = report.ToJson(replay, result.verdict);
            break;
        }
    }
    // Only a finished playback fills the report, so running out of frames also lands here.
    if (!result.report.is_object()) result.verdict.why = "The replay did not come up as a match.";
    NetworkClient::Instance().Reset();
    MConstants::ResetToStartValues();
    MultiPlayerGame::ResetToStartValues();
    return result;
}

}  // namespace stel

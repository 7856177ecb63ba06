#include "replay/ReplayWatch.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Text.h"
#include "replay/ReplayLaunch.h"
#include "replay/ReplayPlayback.h"
#include "services/net/NetworkClient.h"
#include "util/GameNames.h"
#include "util/MainMenuRequests.h"

namespace stel {

void ReplayWatch::Follow(ReplayPlayback& replayPlayback) {
    playback = &replayPlayback;
    Ref<ReplayWatch> self(this);
    replayPlayback.onDone = [self](const ReplayVerdict& verdict) {
        if (self) self->ShowEnd(verdict);
    };
}

void ReplayWatch::Update() {
    if (!playback || !progress) return;
    const size_t shots = playback->replay().shots.size();
    const size_t shown = std::min(playback->shotsShown() + 1, shots);
    progress->text = "SHOT " + std::to_string(shown) + " OF " + std::to_string(shots);
}

void ReplayWatch::SkipShot() {
    if (playback) playback->SkipShot();
}

// The way a match is left: out of the room, which brings the menu back, here at its replays.
void ReplayWatch::Exit() {
    MainMenuRequests::isGoToReplays = true;
    if (!NetworkClient::Instance().LeaveRoom()) SceneManager::LoadSceneAsync(SceneNames::Menu);
}

void ReplayWatch::WatchAgain() {
    if (playback) ReplayLaunch::Start(playback->replay());
}

std::string ReplayWatch::OutcomeText(const Replay& replay, const ReplayVerdict& verdict) {
    const ReplayOutcome& o = verdict.outcome;
    if (replay.kind == MatchKind::Ladder || replay.kind == MatchKind::Bottle)
        return std::to_string(o.playerTotal) + " points, " + std::to_string(o.stars) +
               (o.stars == 1 ? " star" : " stars");
    return std::string(o.won ? "Won " : "Lost ") + std::to_string(o.playerTotal) + " to " +
           std::to_string(o.rivalTotal);
}

void ReplayWatch::ShowEnd(const ReplayVerdict& verdict) {
    SetActiveIfAlive(bar, false);
    SetTextIfAlive(endTitle, verdict.replayed ? kOverTitle : kStoppedTitle);
    if (playback) SetTextIfAlive(endOutcome, verdict.replayed ? OutcomeText(playback->replay(), verdict) : verdict.why);
    SetActiveIfAlive(endPanel, true);
}

}  // namespace stel

/*
 * Ties the on-screen controls to one ReplayPlayback: Follow stores it and hooks its onDone, Update
 * reads its progress, and the verdict comes back through ShowEnd, which swaps the bar for the end
 * panel. Until Follow has run, Update, SkipShot and WatchAgain do nothing, while Exit still works.
 */
#include "replay/ReplayWatch.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Text.h"
#include "replay/ReplayLaunch.h"
#include "replay/ReplayPlayback.h"
#include "replay/ReplayText.h"
#include "services/net/NetworkClient.h"
#include "util/GameNames.h"
#include "util/MainMenuRequests.h"

namespace stel {

void ReplayWatch::Follow(ReplayPlayback& replayPlayback) {
    playback = &replayPlayback;
    // The callback tests this reference, so a verdict that comes after the component is gone is
    // dropped.
    Ref<ReplayWatch> self(this);
    replayPlayback.onDone = [self](const ReplayVerdict& verdict) {
        if (self) self->ShowEnd(verdict);
    };
}

void ReplayWatch::Update() {
    if (!playback || !progress) return;
    const size_t shots = playback->replay().shots.size();
    // The shot being watched is one past those shown; the cap keeps a finished five-shot replay
    // from reading 6 OF 5.
    const size_t shown = std::min(playback->shotsShown() + 1, shots);
    progress->text = "SHOT " + std::to_string(shown) + " OF " + std::to_string(shots);
}

void ReplayWatch::SkipShot() {
    if (playback) playback->SkipShot();
}

// The way a match is left: out of the room, which brings the menu back, here where the replay was chosen.
void ReplayWatch::Exit() {
    if (ReplayLaunch::Source() == ReplaySource::Leaderboard)
        MainMenuRequests::isGoToLeaderboard = true;
    else
        MainMenuRequests::isGoToReplays = true;
    // The menu is loaded here only when LeaveRoom returns false; the request flag is already set
    // by then.
    if (!NetworkClient::Instance().LeaveRoom()) SceneManager::LoadSceneAsync(SceneNames::Menu);
}

void ReplayWatch::WatchAgain() {
    if (playback) ReplayLaunch::Start(playback->replay(), ReplayLaunch::Source());
}

void ReplayWatch::ShowEnd(const ReplayVerdict& verdict) {
    SetActiveIfAlive(bar, false);
    SetTextIfAlive(endTitle, verdict.replayed ? kOverTitle : kStoppedTitle);
    if (playback)
        SetTextIfAlive(endOutcome, verdict.replayed ? ReplayText::Outcome(playback->replay(), verdict.outcome)
                                                    : verdict.why);
    SetActiveIfAlive(endPanel, true);
}

}  // namespace stel

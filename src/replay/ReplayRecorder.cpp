/*
 * Builds a replay while a live match runs. Attach puts a recording layer over the match's controls
 * and notes what is known at the outset, Start adds the scene and whether the match is online, and
 * the match's events add shots. The end of the match copies the tape, names the players and works
 * out the outcome, after which the replay no longer changes.
 */
#include "replay/ReplayRecorder.h"

#include <chrono>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Application.h"
#include "engine/platform/WallClock.h"
#include "match/GamePlayController.h"
#include "match/MConstants.h"
#include "match/PlayerController.h"
#include "match/PlayerInputController.h"
#include "replay/MatchOutcome.h"
#include "replay/RecordingControls.h"

namespace stel {

ReplayRecorder* ReplayRecorder::Attach(GamePlayController& match, uint32_t seed,
                                       const MatchLoadout& loadout) {
    auto* recorder = GameObject::Create("ReplayRecorder")->AddComponent<ReplayRecorder>();
    recorder->match_ = &match;
    // The controls in use are wrapped before being replaced, so the recording layer still has them
    // to draw on.
    recorder->controls_ = std::make_shared<RecordingControls>(match.SharedControls(), match);
    match.UseControls(recorder->controls_);
    Replay& r = recorder->replay_;
    const MatchSetup setup = MatchSetup::Current();
    r.gameVersion = Application::version();
    r.recordedAt = std::chrono::duration<double>(WallClock::Now().time_since_epoch()).count();
    r.kind = setup.kind;
    r.gameMode = static_cast<int32_t>(MConstants::CurrentGameMode);
    r.level = setup.levelNumber;
    r.seed = seed;
    r.loadout = loadout;
    Ref<ReplayRecorder> self(recorder);
    match.onShotCounted.AddListener([self](const PlayerInputController& shooter, int32_t score) {
        if (self) self->OnShotCounted(shooter, score);
    });
    match.onMatchOver.AddListener([self] {
        if (self) self->OnMatchOver();
    });
    return recorder;
}

void ReplayRecorder::Awake() {
    instance = this;
}

void ReplayRecorder::OnDestroy() {
    // A recorder that has since become the instance is left in place.
    if (instance == this) instance = nullptr;
}

// Once the scene runs: the range it is, and whether a room of the server holds it.
void ReplayRecorder::Start() {
    if (Scene* scene = SceneManager::GetActiveScene()) replay_.scene = scene->name();
    replay_.online = GamePlayController::IsOnlineMatch();
}

void ReplayRecorder::OnShotCounted(const PlayerInputController& shooter, int32_t score) {
    // Shots counted after the end are dropped, so the replay handed out by Finished stays as it
    // was.
    if (over_ || !match_) return;
    const ReplayScore shot{static_cast<int32_t>(match_->MatchFrame()), score};
    (&shooter == match_->localPlayer.get() ? replay_.shots : replay_.rivalShots).push_back(shot);
}

void ReplayRecorder::OnMatchOver() {
    if (over_ || !match_) return;
    over_ = true;
    Replay& r = replay_;
    r.controls = controls_->tape().controls();
    r.pauses = controls_->tape().pauses();
    // Without a local player or its controller the id keeps its default, and the rival's name and
    // country below do likewise.
    if (const PlayerInputController* local = match_->localPlayer.get(); local && local->pController)
        r.playerId = local->pController->myId;
    if (const PlayerInputController* rival = match_->OpponentPlayer.get(); rival && rival->pController) {
        r.rivalName = rival->pController->playerName;
        r.rivalCountry = rival->pController->countryCode;
    }
    // The outcome is worked out from the shots gathered so far, so it relies on the last one
    // having been counted before the match is declared over.
    r.outcome = MatchOutcome::Now(*match_, r.kind, r.shots, r.rivalShots);
}

}  // namespace stel

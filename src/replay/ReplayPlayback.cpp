/*
 * Holds a replay until a match takes it, then drives that match from the recorded controls and
 * compares what comes out with the recording. The match's events bring in shots and the outcome,
 * while Update watches for a match that runs too long. Both success and failure end in Finish, and
 * done_ makes later events and skips do nothing.
 */
#include "replay/ReplayPlayback.h"

#include <memory>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/FramePacer.h"
#include "engine/core/GameObject.h"
#include "match/GamePlayController.h"
#include "match/PlayerInputController.h"
#include "replay/MatchOutcome.h"
#include "replay/ReplayRules.h"
#include "replay/TapeControls.h"

namespace stel {

namespace {
// A static inside the function is built on first use, so staging does not depend on the order in
// which globals are set up.
std::optional<Replay>& StagedReplay() {
    static std::optional<Replay> staged;
    return staged;
}

std::string Describe(const ReplayScore& s) {
    return std::to_string(s.score) + " in frame " + std::to_string(s.frame);
}

std::string Describe(const ReplayOutcome& o) {
    return "in frame " + std::to_string(o.endFrame) + ", " + std::to_string(o.playerTotal) + " to " +
           std::to_string(o.rivalTotal) + " with " + std::to_string(o.stars) + " stars, " +
           (o.won ? "won" : "lost");
}

constexpr const char* kDiffers = "The replay does not play back as it was recorded: ";
}  // namespace

void ReplayPlayback::Stage(Replay replay) {
    StagedReplay() = std::move(replay);
}

std::optional<Replay> ReplayPlayback::TakeStaged() {
    // The exchange empties the stage, so a replay is taken once; moving out of the optional alone
    // would leave it holding a moved-from replay.
    return std::exchange(StagedReplay(), std::nullopt);
}

ReplayPlayback* ReplayPlayback::Attach(GamePlayController& match, Replay replay) {
    auto* playback = GameObject::Create("ReplayPlayback")->AddComponent<ReplayPlayback>();
    playback->match_ = &match;
    playback->replay_ = std::move(replay);
    // The tape is given the member, since the parameter was moved from just above.
    match.UseControls(std::make_shared<TapeControls>(playback->replay_, match));
    // The listeners test this Ref before use, as the match may still raise events after the
    // playback is gone.
    Ref<ReplayPlayback> self(playback);
    match.onShotCounted.AddListener([self](const PlayerInputController& shooter, int32_t score) {
        if (self) self->OnShotCounted(shooter, score);
    });
    match.onMatchOver.AddListener([self] {
        if (self) self->OnMatchOver();
    });
    return playback;
}

void ReplayPlayback::Awake() {
    instance = this;
}

void ReplayPlayback::OnDestroy() {
    // Cleared only if it is still this one, so a playback that has since taken the place is kept.
    if (instance == this) instance = nullptr;
}

int32_t ReplayPlayback::Frame() const {
    return match_ ? static_cast<int32_t>(match_->MatchFrame()) : 0;
}

// A match that runs past the recording's end, or past the longest a match may run, did not play back.
void ReplayPlayback::Update() {
    if (done_) return;
    const int32_t frame = Frame();
    // The end frame itself still passes, as the match may end within it: with an end at 900, frame
    // 900 goes on and 901 fails.
    if (frame > replay_.outcome.endFrame || frame > ReplayRules::kMaxFrames)
        Fail("it went on past frame " + std::to_string(replay_.outcome.endFrame) +
             ", where its match ended.");
}

void ReplayPlayback::OnShotCounted(const PlayerInputController& shooter, int32_t score) {
    if (done_ || !match_) return;
    if (&shooter == match_->localPlayer.get())
        Check(replay_.shots, verdict_.shots, "its shot", score);
    else
        Check(replay_.rivalShots, verdict_.rivalShots, "its rival's shot", score);
}

void ReplayPlayback::Check(const std::vector<ReplayScore>& recorded, std::vector<ReplayScore>& played,
                           const char* whose, int32_t score) {
    const ReplayScore now{Frame(), score};
    const size_t n = played.size();
    // The shot is noted before it is judged, so the verdict also holds the one that differed. The
    // size taken before the push is the index of its recorded partner.
    played.push_back(now);
    if (n >= recorded.size())
        return Fail(std::string(whose) + " " + std::to_string(n + 1) + " scored " + Describe(now) +
                    ", where there was no such shot.");
    if (!(recorded[n] == now))
        Fail(std::string(whose) + " " + std::to_string(n + 1) + " scored " + Describe(now) +
             ", where it scored " + Describe(recorded[n]) + ".");
}

void ReplayPlayback::OnMatchOver() {
    if (done_ || !match_) return;
    verdict_.outcome = MatchOutcome::Now(*match_, replay_.kind, verdict_.shots, verdict_.rivalShots);
    const ReplayOutcome& o = verdict_.outcome;
    const ReplayOutcome& was = replay_.outcome;
    // Shots that came were compared as they were counted, so what is left to find here is a
    // recorded shot that never came.
    if (verdict_.shots.size() != replay_.shots.size() ||
        verdict_.rivalShots.size() != replay_.rivalShots.size())
        return Fail("its match ended in frame " + std::to_string(o.endFrame) + " after " +
                    std::to_string(verdict_.shots.size()) + " shots, where it ended after " +
                    std::to_string(replay_.shots.size()) + ".");
    if (!(o == was))
        return Fail("its match ended " + Describe(o) + ", where it ended " + Describe(was) + ".");
    verdict_.replayed = true;
    Finish();
}

void ReplayPlayback::Fail(std::string why) {
    verdict_.replayed = false;
    verdict_.why = kDiffers + std::move(why);
    Finish();
}

void ReplayPlayback::Finish() {
    if (done_) return;
    done_ = true;
    if (Engine::Exists()) Engine::Get().GetSystem<FramePacer>().StopRunningAhead();
    if (onDone) onDone(verdict_);
}

void ReplayPlayback::SkipShot() {
    if (done_) return;
    const int32_t frame = Frame();
    int32_t target = replay_.outcome.endFrame;
    // Takes the first release whose lead-in still lies ahead. At frame 100 a release at 300 gives
    // target 255, so 155 frames are run; a release at 140 would give 95, already past, and is
    // passed over. With none left the target is the recorded end.
    for (const ReplayControl& c : replay_.controls)
        if ((c.buttons & ReplayButtons::FireUp) && c.frame - kSkipLeadFrames > frame) {
            target = c.frame - kSkipLeadFrames;
            break;
        }
    Engine::Get().GetSystem<FramePacer>().RunAhead(target - frame);
}

}  // namespace stel

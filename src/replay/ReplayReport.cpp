/*
 * Gathers shots with the wind on show while a replay runs, then joins them with the replay's
 * details and the verdict into JSON. Watch must be called before the first shot, since earlier
 * ones are not made up for.
 */
#include "replay/ReplayReport.h"

#include "autoplay/HudReadout.h"
#include "engine/core/FramePacer.h"
#include "match/GamePlayController.h"
#include "match/PlayerController.h"
#include "match/PlayerInputController.h"

namespace stel {

void ReplayReport::Watch(GamePlayController& match) {
    Ref<GamePlayController> game(&match);
    report_->distance = match.currentLevelDistance;
    // The listener shares ownership of the report, so it can still write to it if this object goes
    // first.
    match.onShotCounted.AddListener(
        [report = report_, game](const PlayerInputController& shooter, int32_t score) {
            const ShotRecord shot{HudReadout::WindStrength(), HudReadout::WindAngle(), score};
            if (game && &shooter == game->localPlayer.get()) return report->shots.push_back(shot);
            // The opponent's record is made at the rival's first shot, so a rival that never
            // shoots leaves none.
            if (!report->opponent && shooter.pController)
                report->opponent =
                    OpponentRecord{shooter.pController->playerName, shooter.pController->countryCode, {}};
            if (report->opponent) report->opponent->shots.push_back(score);
            report->rivalShots.push_back(shot);
        });
}

nlohmann::json ReplayReport::ToJson(const Replay& replay, const ReplayVerdict& verdict) const {
    // Works on a copy, so the gathered report is unchanged and can be turned into JSON again.
    MatchReport r = *report_;
    r.mode = MatchSetup::NameOf(replay.kind);
    r.level = replay.level;
    r.scene = replay.scene;
    // Totals are those played back; the recorded total stands beside them under "replay" for
    // comparison.
    r.total = static_cast<float>(verdict.outcome.playerTotal);
    r.stars = verdict.outcome.stars;
    r.isPlayerWin = verdict.outcome.won;
    r.simulatedSeconds = static_cast<float>(verdict.outcome.endFrame) * FramePacer::kFrameSeconds;
    r.playerName = replay.loadout.playerName;
    r.playerTotal = static_cast<float>(verdict.outcome.playerTotal);
    r.opponentTotal = static_cast<float>(verdict.outcome.rivalTotal);
    nlohmann::json out = r.ToJson();
    for (const char* payment : {"reward", "goldBefore", "goldAfter", "unlockedLevel"})
        out.erase(payment);  // a replay pays nothing
    out["replay"] = {
        {"playsBack", verdict.replayed}, {"why", verdict.why}, {"recordedTotal", replay.outcome.playerTotal}};
    return out;
}

}  // namespace stel

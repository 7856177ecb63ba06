/*
 * Adds up both sides' counted shots and takes the rest from the match as it stands at the call.
 * The win is read from a static flag, so the call belongs after the match is decided and before
 * another match changes it.
 */
#include "replay/MatchOutcome.h"

#include "match/GamePlayController.h"
#include "match/Level.h"
#include "match/MConstants.h"

namespace stel {

namespace {
int32_t Sum(const std::vector<ReplayScore>& shots) {
    int32_t total = 0;
    for (const ReplayScore& s : shots)
        total += s.score;
    return total;
}

// As the ladder's panel awards them: each threshold the total reaches is a star.
uint8_t StarsFor(int32_t total, const Level* level) {
    // The last threshold reached sets the number, so the thresholds need to rise: 50 points
    // against 20, 40 and 60 give 2 stars. Without a level there are none.
    uint8_t stars = 0;
    if (!level) return stars;
    for (size_t i = 0; i < level->ScoreStarsText.size(); ++i)
        if (static_cast<float>(total) >= level->ScoreStarsText[i]) stars = static_cast<uint8_t>(i + 1);
    return stars;
}
}  // namespace

ReplayOutcome MatchOutcome::Now(const GamePlayController& match, MatchKind kind,
                                const std::vector<ReplayScore>& shots,
                                const std::vector<ReplayScore>& rivalShots) {
    ReplayOutcome o;
    o.endFrame = static_cast<int32_t>(match.MatchFrame());
    o.playerTotal = Sum(shots);
    o.rivalTotal = Sum(rivalShots);
    // The other kinds of match report 0 stars whatever the total.
    const bool ladder = kind == MatchKind::Ladder || kind == MatchKind::Bottle;
    o.stars = ladder ? StarsFor(o.playerTotal, match.CurrentLevel()) : 0;
    o.won = MConstants::isPlayerWin;
    return o;
}

}  // namespace stel

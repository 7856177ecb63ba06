/*
 * Judges whether a replay could come from a real match by testing its match, loadout, controls,
 * scores and online data in turn. Each test gives the first problem it finds as a piece of a
 * sentence, or nothing, and Check stops at the first and wraps it into a message. The match test
 * has to come first, because the score test uses the level record it has shown to exist.
 */
#include "replay/ReplayRules.h"

#include <cmath>
#include <numeric>

#include "art/GamePictures.h"
#include "engine/core/FramePacer.h"
#include "match/CountdownTimeSC.h"
#include "match/FPSController.h"
#include "match/LevelCatalogue.h"
#include "profile/PlayerDataController.h"
#include "services/net/NetValidation.h"
#include "util/GameNames.h"

namespace stel {
namespace {

using Problem = std::optional<std::string>;
constexpr uint8_t kZoomSteps = 3;
constexpr int32_t kMaxShotScore = 100;
// The cast drops a fraction of a frame, so the bound never falls later than the countdown's own
// end.
constexpr int32_t kCountdownFrames =
    static_cast<int32_t>(CountdownTimeSC::kStartSeconds / FramePacer::kFrameSeconds);

bool Finite(float v) {
    return std::isfinite(v);
}

bool InMatch(int32_t frame) {
    return frame >= 1 && frame <= ReplayRules::kMaxFrames;
}

// Each list's frames within the match and in order; strictly so where two entries cannot share a frame.
template <class Entry>
Problem InOrder(const std::vector<Entry>& list, const char* what, bool strictly) {
    // Frames count from 1, so starting at 0 lets the first entry pass the strict test too.
    int32_t last = 0;
    for (const Entry& e : list) {
        if (!InMatch(e.frame)) return std::string("a frame of its ") + what + " is outside the match";
        // Frames 5, 9, 9 pass when entries may share a frame and are refused when strictly is set;
        // 9, 5 is refused either way.
        if (e.frame < last || (strictly && e.frame == last))
            return std::string("its ") + what + " are out of order";
        last = e.frame;
    }
    return std::nullopt;
}

Problem CheckMatch(const Replay& r) {
    if (!SceneNames::IsMatch(r.scene)) return "it names no range the game has";
    const MatchSetup setup = MatchSetup::For(r.kind, r.level);
    if (!LevelCatalogue::Record(setup)) return "it names no level the game has";
    // Only a kind that fixes its game mode is held to it; for the others the range below is the
    // sole test.
    if (setup.gameMode && r.gameMode != static_cast<int32_t>(*setup.gameMode))
        return "its game mode is not its kind's";
    if (r.gameMode < 1 || r.gameMode > static_cast<int32_t>(MConstants::GAME_MODES::BOTTLE))
        return "its game mode is not one the menus choose";
    if (r.online && r.kind != MatchKind::Versus) return "only a versus match is played online";
    // Offline replays must leave the room's fields at their empty values, so data from a room
    // cannot ride along with a match against a bot.
    if (!r.online && (r.playerId != 0 || !r.turns.empty() || !r.rivalFire.empty()))
        return "a match played alone has no turns from a room";
    if (r.playerId != 0 && r.playerId != 1) return "its player id is neither 0 nor 1";
    return std::nullopt;
}

Problem CheckLoadout(const MatchLoadout& l) {
    if (l.weaponId < 1 || l.weaponId > PlayerDataController::WeaponCount())
        return "its rifle is not one of the game's";
    const SCPlayerDataContainer& w = l.weapon;
    // Infinity and NaN are refused by name, as a comparison with NaN is false and would let it
    // slip past a range test.
    if (!Finite(w.Range) || !Finite(w.Accelration) || !Finite(w.Accuracy) || w.ZoomValue < 1 ||
        w.ZoomValue > 90)
        return "its rifle's figures are not a rifle's";
    if (l.avatarId < 0 || l.avatarId >= GamePictures::kAvatarCount || l.lastWinCount < 0)
        return "its player's avatar or winning run is not one the game keeps";
    for (const std::string* name : {&l.playerName, &l.countryCode})
        if (auto why = NetValidation::CheckName(*name, "name"); !why.empty()) return "its player's " + why;
    return std::nullopt;
}

Problem CheckControls(const Replay& r) {
    if (auto why = InOrder(r.controls, "controls", true)) return why;
    if (auto why = InOrder(r.pauses, "pauses", true)) return why;
    const float maxPitch = FPSController::kPitchLimit + ReplayRules::kViewMargin;
    const float maxYaw = FPSController::kYawLimit + ReplayRules::kViewMargin;
    for (const ReplayControl& c : r.controls) {
        if (c.buttons & ~ReplayButtons::All) return "it presses controls the game does not have";
        // Aim and zoom are judged only where a shot is released; other entries need just known
        // buttons and frames in order.
        if (!(c.buttons & ReplayButtons::FireUp)) continue;
        if (c.frame < kCountdownFrames) return "it shoots before the match starts";
        // The finite test covers NaN, for which both limit comparisons would be false.
        if (!Finite(c.aim.pitch) || !Finite(c.aim.yaw) || std::fabs(c.aim.pitch) > maxPitch ||
            std::fabs(c.aim.yaw) > maxYaw)
            return "it aims outside the screen";
        // Steps count from 0, so 0, 1 and 2 pass.
        if (c.zoomStep >= kZoomSteps) return "it zooms further than a scope can";
    }
    return std::nullopt;
}

Problem CheckScores(const Replay& r, const nlohmann::json& level) {
    if (auto why = InOrder(r.shots, "shots", true)) return why;
    if (auto why = InOrder(r.rivalShots, "rival's shots", true)) return why;
    for (const auto* list : {&r.shots, &r.rivalShots})
        for (const ReplayScore& s : *list)
            if (s.score < 0 || s.score > kMaxShotScore) return "a shot of it scores what no target gives";
    const bool rush = r.kind == MatchKind::Rush;
    // A rush level is bounded by its time, other kinds by their rounds: a time of 60 allows 61
    // shots. A level without the value reads as 0, which leaves one shot in a rush and none
    // elsewhere.
    const double most = rush ? std::floor(level.value("time", 0.0)) + 1 : level.value("TotalRound", 0);
    if (static_cast<double>(r.shots.size()) > most) return "it takes more shots than its level gives";
    const ReplayOutcome& o = r.outcome;
    // The last shot may fall in the end frame itself: with a shot at 900, an end at 900 passes and
    // one at 899 does not.
    if (!InMatch(o.endFrame) || (!r.shots.empty() && o.endFrame < r.shots.back().frame))
        return "its match ends outside its frames";
    // Summed in 64 bits, so a long list of shots cannot overflow before it is compared. Shots of
    // 10, 9 and 8 need a total of 27.
    auto total = [](const std::vector<ReplayScore>& list) {
        return std::accumulate(list.begin(), list.end(), int64_t{0},
                               [](int64_t sum, const ReplayScore& s) { return sum + s.score; });
    };
    if (total(r.shots) != o.playerTotal || total(r.rivalShots) != o.rivalTotal)
        return "its totals are not the sums of its shots";
    if (o.stars > 3) return "it earns more stars than a level has";
    return std::nullopt;
}

Problem CheckOnline(const Replay& r) {
    // Several entries may share a frame here, unlike controls and shots.
    if (auto why = InOrder(r.turns, "turns", false)) return why;
    if (auto why = InOrder(r.rivalFire, "rival's shots", false)) return why;
    for (const ReplayTurn& t : r.turns)
        if ((t.turnId != 0 && t.turnId != 1) || !Finite(t.wind) || !Finite(t.windAngle))
            return "a turn of it is not one a room hands over";
    for (const ReplayRivalFire& f : r.rivalFire) {
        const NetVector3& p = f.position;
        const NetQuaternion& q = f.rotation;
        // The limit of 10000 either way is applied to position and rotation alike, after the
        // finite test that catches NaN.
        for (float v : {p.x, p.y, p.z, q.x, q.y, q.z, q.w})
            if (!Finite(v) || std::fabs(v) > 1e4f)
                return "a rival's shot of it flies from nowhere on the range";
    }
    // Names are checked offline too, where the two lists above are already known to be empty.
    for (const std::string* name : {&r.rivalName, &r.rivalCountry})
        if (auto why = NetValidation::CheckName(*name, "name"); !why.empty()) return "its rival's " + why;
    return std::nullopt;
}

}  // namespace

std::optional<std::string> ReplayRules::Check(const Replay& r) {
    Problem why = CheckMatch(r);
    if (!why) why = CheckLoadout(r.loadout);
    if (!why) why = CheckControls(r);
    // The record can be dereferenced because CheckMatch has found it for the same kind and level,
    // and this runs only if that test passed.
    if (!why) why = CheckScores(r, *LevelCatalogue::Record(MatchSetup::For(r.kind, r.level)));
    if (!why) why = CheckOnline(r);
    if (why) return "This replay cannot be of a match the game played: " + *why + ".";
    return std::nullopt;
}

}  // namespace stel

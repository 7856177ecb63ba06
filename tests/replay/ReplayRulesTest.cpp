// What a replay may hold before a frame of it is played: a replay the recorder writes passes, and each
// kind of impossible match or shot is refused with its reason.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "replay/ReplayRules.h"
#include "tests/support/ReplaySample.h"

namespace stel::test {
namespace {

// The cases below each spoil this same sample, so it has to pass untouched for a refusal to be put
// down to the edit.
TEST(ReplayRulesTest, ARecordedLadderLevelPasses) {
    EXPECT_EQ(ReplayRules::Check(SampleReplay()), std::nullopt);
}

TEST(ReplayRulesTest, ImpossibleMatchesAndShotsAreRefused) {
    // Every ordered comparison with NaN is false, so a check that only asks whether the pitch is
    // below one bound or above the other would let it through.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Each shot of the sample adds three controls, raise, zoom and release, so index 2 is the
    // first shot's release, at frame 460.
    auto firstRelease = [](Replay& r) -> ReplayControl& { return r.controls[2]; };
    const struct {
        const char* what;
        std::function<void(Replay&)> edit;
        // A fragment looked for anywhere in the message, so a case also fails when a different
        // rule refuses the replay first.
        const char* reason;
    } cases[] = {
        {"a level past the ladder's", [](Replay& r) { r.level = 31; }, "it names no level the game has"},
        {"a range that is no scene", [](Replay& r) { r.scene = "UIScene"; },
         "it names no range the game has"},
        {"a bottle mode on the rifle ladder", [](Replay& r) { r.gameMode = 3; },
         "its game mode is not its kind's"},
        {"a rifle the game lacks", [](Replay& r) { r.loadout.weaponId = 99; },
         "its rifle is not one of the game's"},
        {"a rifle zoom of no scope", [](Replay& r) { r.loadout.weapon.ZoomValue = 0; },
         "figures are not a rifle's"},
        {"a name with a control character", [](Replay& r) { r.loadout.playerName = "A\nB"; },
         "name has control characters"},
        {"a shot before the start",
         [&](Replay& r) {
             // The two controls before the release move as well, to 100 and 150; left at 400 and
             // 430 they would come after frame 200 and be out of order.
             firstRelease(r).frame = 200;
             r.controls[0].frame = 100;
             r.controls[1].frame = 150;
         },
         "it shoots before the match starts"},
        {"an aim outside the screen", [&](Replay& r) { firstRelease(r).aim.yaw = 75.0f; },
         "it aims outside the screen"},
        {"an aim of no number", [&](Replay& r) { firstRelease(r).aim.pitch = nan; },
         "it aims outside the screen"},
        {"a zoom past the scope's", [&](Replay& r) { firstRelease(r).zoomStep = 3; },
         "zooms further than a scope can"},
        {"two controls in one frame", [](Replay& r) { r.controls[1].frame = r.controls[0].frame; },
         "its controls are out of order"},
        {"a control past the longest match",
         [](Replay& r) { r.controls.back().frame = ReplayRules::kMaxFrames + 1; }, "outside the match"},
        {"a button the game lacks", [](Replay& r) { r.controls[0].buttons |= 1 << 15; },
         "controls the game does not have"},
        {"two shots counted in one frame", [](Replay& r) { r.shots[1].frame = r.shots[0].frame; },
         "its shots are out of order"},
        {"more shots than the level gives",
         [](Replay& r) {
             // Four shots become seven, the last at 1090 + 300 = 1390. The new ones score 0, so
             // the total stays 34, and the end moves from 1300 to 1390 so that no shot lies past
             // it.
             for (int i = 0; i < 3; ++i)
                 r.shots.push_back({r.shots.back().frame + 100, 0});
             r.outcome.endFrame = r.shots.back().frame;
         },
         "more shots than its level gives"},
        {"a shot of a thousand",
         [](Replay& r) {
             // The total rises with the shot, 34 + 990 = 1000 + 9 + 8 + 7 = 1024, so the sums
             // still agree and the score itself must be refused.
             r.shots[0].score = 1000;
             r.outcome.playerTotal += 990;
         },
         "scores what no target gives"},
        {"a total that is not its shots'", [](Replay& r) { r.outcome.playerTotal = 1'000'000'000; },
         "totals are not the sums of its shots"},
        {"an end before its last shot", [](Replay& r) { r.outcome.endFrame = 10; },
         "ends outside its frames"},
        {"turns in a match played alone",
         [](Replay& r) {
             r.turns.push_back({450, 0, 1.0f, 3.0f});
         },
         "a match played alone has no turns"},
        {"a ladder played online", [](Replay& r) { r.online = true; },
         "only a versus match is played online"},
    };
    for (const auto& c : cases) {
        // A fresh sample for each case keeps one edit from reaching the next.
        Replay r = SampleReplay();
        c.edit(r);
        const std::optional<std::string> why = ReplayRules::Check(r);
        // Ends the test when nothing was refused, since the checks after it read through the
        // optional.
        ASSERT_TRUE(why) << c.what;
        EXPECT_NE(why->find(c.reason), std::string::npos) << c.what << ": " << *why;
        EXPECT_EQ(why->rfind("This replay cannot be of a match the game played: ", 0), 0u) << *why;
    }
}

}  // namespace
}  // namespace stel::test

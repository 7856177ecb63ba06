// A match plays out the same again from its replay: autoplayed matches of every kind of level, range and
// weather are recorded through the lobby's road, and each replay, played back headless in a fresh engine,
// counts every shot of either side in the same frame with the same score, and ends as the match ended.
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "scenes/ReplayCheck.h"
#include "tests/support/RecordedReplay.h"

namespace stel::test {
namespace {

struct Played {
    const char* mode;
    int level;
    int environment;
    float skill;
};

std::optional<Replay> Record(const Played& p, uint32_t seed) {
    return testing::RecordAutoplayed({p.mode, p.level, p.environment, p.skill}, seed);
}

// An edited replay's totals made the sums of its shots again, as a forger keeping the rules would.
void KeepTotals(Replay& r) {
    r.outcome.playerTotal = r.outcome.rivalTotal = 0;
    for (const ReplayScore& s : r.shots)
        r.outcome.playerTotal += s.score;
    for (const ReplayScore& s : r.rivalShots)
        r.outcome.rivalTotal += s.score;
}

class ReplayDeterminismTest : public ::testing::TestWithParam<Played> {};

TEST_P(ReplayDeterminismTest, TheReplayScoresFrameForFrameAsTheMatchDid) {
    const Played p = GetParam();
    const std::optional<Replay> replay = Record(p, 11);
    ASSERT_TRUE(replay) << "the match came to an outcome";
    ASSERT_FALSE(replay->shots.empty());
    EXPECT_FALSE(replay->controls.empty());
    const ReplayCheckResult check = ReplayCheck::Run(*replay);
    EXPECT_TRUE(check.verdict.replayed) << check.verdict.why;
    EXPECT_EQ(check.verdict.shots, replay->shots);
    EXPECT_EQ(check.verdict.rivalShots, replay->rivalShots);
    EXPECT_EQ(check.verdict.outcome, replay->outcome);
}

INSTANTIATE_TEST_SUITE_P(
    EveryKindOfLevel, ReplayDeterminismTest,
    ::testing::Values(Played{"ladder", 5, 0, 1.0f},    // rings standing still, in the wind
                      Played{"ladder", 18, 0, 0.6f},   // a ring on a sine path, shots that miss too
                      Played{"ladder", 27, 0, 1.0f},   // a ring swinging on its chain
                      Played{"ladder", 13, 0, 1.0f},   // the hunt: creatures on the move
                      Played{"bottle", 12, 0, 1.0f},   // bottles and a plate that break
                      Played{"bottle", 26, 0, 0.8f},   // thrown bottles in the air
                      Played{"versus", 7, 0, 0.7f},    // the bot's turns between the player's
                      Played{"rush", 2, 0, 1.0f},      // both shooting against the clock
                      Played{"ladder", 9, 1, 1.0f},    // the stadium
                      Played{"ladder", 9, 2, 1.0f},    // the green hills
                      Played{"versus", 12, 3, 0.9f},   // the winter woods, snowing
                      Played{"bottle", 21, 4, 1.0f}),  // the rain yard, raining
    [](const ::testing::TestParamInfo<Played>& info) {
        return std::string(info.param.mode) + "_" + std::to_string(info.param.level) + "_range" +
               std::to_string(info.param.environment);
    });

// A replay is held to what its controls do in the match: an edit that makes it claim what they did not
// does not play back, and says where it parted from the recording (or, for an end before its last shot,
// which rule it breaks).
TEST(ReplayTamperTest, EditedReplaysDoNotPlayBack) {
    const std::optional<Replay> ladder = Record({"ladder", 6, 0, 0.6f}, 5);
    const std::optional<Replay> versus = Record({"versus", 3, 0, 1.0f}, 5);
    ASSERT_TRUE(ladder && versus);
    auto release = [](Replay& r, size_t nth) -> ReplayControl& {
        for (ReplayControl& c : r.controls)
            if ((c.buttons & ReplayButtons::FireUp) && nth-- == 0) return c;
        return r.controls.back();
    };
    const struct {
        const char* what;
        const Replay* played;
        std::function<void(Replay&)> edit;
        const char* where;
    } cases[] = {
        {"a shot's score changed", &*ladder,
         [](Replay& r) {
             r.shots[1].score += r.shots[1].score < 10 ? 1 : -1;
             KeepTotals(r);
         },
         "its shot 2 scored"},
        {"an aim turned aside", &*ladder, [&](Replay& r) { release(r, 0).aim.yaw += 4.0f; },
         "its shot 1 scored"},
        {"a release before the rifle is up", &*ladder,
         [&](Replay& r) {
             ReplayControl& up = release(r, 0);
             const ReplayControl* down = &up;
             for (const ReplayControl& c : r.controls)
                 if ((c.buttons & ReplayButtons::FireDown) && c.frame < up.frame) down = &c;
             up.frame = down->frame + 2;
         },
         "its shot 1 scored"},
        {"a second shot in the first turn", &*versus,
         [](Replay& r) {
             r.shots.insert(r.shots.begin() + 1, {r.shots[0].frame + 10, 10});
             r.shots.pop_back();
             KeepTotals(r);
         },
         "its shot 2 scored"},
        {"the rival's shot made a miss", &*versus,
         [](Replay& r) {
             r.rivalShots[0].score = 0;
             KeepTotals(r);
         },
         "its rival's shot 1 scored"},
        {"the match ending later", &*ladder, [](Replay& r) { r.outcome.endFrame += 30; },
         "its match ended in frame"},
        {"the match ending before its last shot", &*ladder, [](Replay& r) { r.outcome.endFrame -= 1; },
         "its match ends outside its frames"},
    };
    for (const auto& c : cases) {
        Replay edited = *c.played;
        c.edit(edited);
        const ReplayCheckResult check = ReplayCheck::Run(edited);
        EXPECT_FALSE(check.verdict.replayed) << c.what;
        EXPECT_NE(check.verdict.why.find(c.where), std::string::npos) << c.what << ": " << check.verdict.why;
    }
}

}  // namespace
}  // namespace stel::test

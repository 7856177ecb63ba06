#pragma once
// A replay of the shape the recorder writes, of a ladder level of five shots: each shot raised, aimed and
// let go, scoring the points given.
#include <algorithm>
#include <vector>

#include "engine/platform/Application.h"
#include "match/MConstants.h"
#include "replay/Replay.h"
#include "util/GameNames.h"

namespace stel::test {

inline Replay SampleReplay(const std::vector<int32_t>& points = {10, 9, 8, 7}) {
    Replay r;
    r.gameVersion = Application::version();
    r.recordedAt = 1.7e9;
    r.kind = MatchKind::Ladder;
    r.gameMode = static_cast<int32_t>(MConstants::GAME_MODES::SINGLE_PLAYER);
    r.level = 5;
    r.scene = SceneNames::Match;
    r.seed = 0xdeadbeef;
    r.loadout.weaponId = 2;
    r.loadout.weapon = {2, 500, 100, 3, 40.0f, 24, 55.0f, 120.0f, 1, 0.8f, false, false};
    r.loadout.playerName = "Ada";
    r.loadout.countryCode = "GB";
    r.loadout.avatarId = 3;
    r.loadout.lastWinCount = 4;
    for (int shot = 0; shot < static_cast<int>(points.size()); ++shot) {
        const int32_t raise = 400 + shot * 200;
        r.controls.push_back({raise, ReplayButtons::FireDown | ReplayButtons::FireHeld, {}, 0});
        r.controls.push_back({raise + 30, ReplayButtons::FireHeld | ReplayButtons::ZoomIn, {}, 0});
        r.controls.push_back({raise + 60, ReplayButtons::FireUp, {-1.25f + shot, 3.5f}, 2});
        r.shots.push_back({raise + 90, points[shot]});
        r.outcome.playerTotal += points[shot];
    }
    r.pauses = {{500, true}, {560, false}};
    r.outcome.endFrame = r.shots.empty() ? 1300 : r.shots.back().frame;
    r.outcome.stars = 3;
    r.outcome.won = true;
    return r;
}

}  // namespace stel::test

namespace stel::testing {

// A ladder replay whose shots (of ten at most, five at most) make total, for reports of that score.
inline Replay ReplayScoring(int32_t total) {
    std::vector<int32_t> points;
    for (; total > 0 && points.size() < 5; total -= points.back())
        points.push_back(std::min(total, 10));
    return test::SampleReplay(points);
}

}  // namespace stel::testing

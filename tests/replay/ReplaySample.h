/*
 * Builds one fixed ladder replay and returns it by value, so each test edits its own copy. Its
 * frames, scores and total agree with one another, so an edit to one may need the others changed
 * to match.
 */
#pragma once
// A replay of the shape the recorder writes, of a ladder level: four shots, each raised, aimed and let go.
#include "engine/platform/Application.h"
#include "match/MConstants.h"
#include "replay/Replay.h"
#include "util/GameNames.h"

namespace stel::test {

inline Replay SampleReplay() {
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
    // Shots start 200 frames apart: the first is raised at 400, zoomed at 430, let go at 460 and
    // counted at 490, before the next raise at 600.
    for (int shot = 0; shot < 4; ++shot) {
        const int32_t raise = 400 + shot * 200;
        r.controls.push_back({raise, ReplayButtons::FireDown | ReplayButtons::FireHeld, {}, 0});
        r.controls.push_back({raise + 30, ReplayButtons::FireHeld | ReplayButtons::ZoomIn, {}, 0});
        r.controls.push_back({raise + 60, ReplayButtons::FireUp, {-1.25f + shot, 3.5f}, 2});
        r.shots.push_back({raise + 90, 10 - shot});
    }
    // Both frames fall between the first shot's count at 490 and the second raise at 600.
    r.pauses = {{500, true}, {560, false}};
    r.outcome = {1300, 10 + 9 + 8 + 7, 0, 3, true};
    return r;
}

}  // namespace stel::test

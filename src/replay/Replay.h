#pragma once
// What a match needs to be played again exactly, and what it showed its player: the match it was (kind,
// level, range, seed), the player's loadout, the tape of the player's controls frame by frame, and the
// scores and outcome as they came. Frames count from the one in which the match scene came up.
#include <cstdint>
#include <string>
#include <vector>

#include "match/MatchControls.h"
#include "match/MatchLoadout.h"
#include "match/MatchSetup.h"
#include "services/net/NetValue.h"

namespace stel {

// The controls a tape entry holds, one bit each.
namespace ReplayButtons {
inline constexpr uint16_t FireDown = 1 << 0;
inline constexpr uint16_t FireHeld = 1 << 1;
inline constexpr uint16_t FireUp = 1 << 2;
inline constexpr uint16_t Cancel = 1 << 3;
inline constexpr uint16_t Zoom = 1 << 4;
inline constexpr uint16_t ZoomIn = 1 << 5;
inline constexpr uint16_t ZoomOut = 1 << 6;
inline constexpr uint16_t Reload = 1 << 7;
inline constexpr uint16_t SwitchGun = 1 << 8;
inline constexpr uint16_t SightLeft = 1 << 9;
inline constexpr uint16_t SightRight = 1 << 10;
inline constexpr uint16_t SightDown = 1 << 11;
inline constexpr uint16_t SightUp = 1 << 12;
inline constexpr uint16_t All = (1 << 13) - 1;
}  // namespace ReplayButtons

// A frame in which the player's controls did something: a press or release, or Fire held or let go.
struct ReplayControl {
    int32_t frame = 0;
    uint16_t buttons = 0;
    // At a release of Fire: the view as it was shown, and the scope's zoom step.
    ViewAngles aim;
    uint8_t zoomStep = 0;

    bool operator==(const ReplayControl&) const = default;
    template <class W>
    void Fields(W& w) {
        w.I32(frame);
        w.U16(buttons);
        if (!(buttons & ReplayButtons::FireUp)) return;
        w.F32(aim.pitch);
        w.F32(aim.yaw);
        w.U8(zoomStep);
    }
};

// From this frame on the pause panel held the turn clock, or let it go.
struct ReplayPause {
    int32_t frame = 0;
    bool paused = false;

    bool operator==(const ReplayPause&) const = default;
    template <class W>
    void Fields(W& w) {
        w.I32(frame);
        w.Bool(paused);
    }
};

// A shot counted: the frame it was counted in and its points (0 for a miss or a turn that ran out).
struct ReplayScore {
    int32_t frame = 0;
    int32_t score = 0;

    bool operator==(const ReplayScore&) const = default;
    template <class W>
    void Fields(W& w) {
        w.I32(frame);
        w.I32(score);
    }
};

// Online: a turn handed over, as it arrived, with the wind it carried.
struct ReplayTurn {
    int32_t frame = 0;
    int32_t turnId = 0;
    float wind = 0.0f;
    float windAngle = 0.0f;

    bool operator==(const ReplayTurn&) const = default;
    template <class W>
    void Fields(W& w) {
        w.I32(frame);
        w.I32(turnId);
        w.F32(wind);
        w.F32(windAngle);
    }
};

// Online: the rival's shot as it arrived, the bullet's start and heading as its client fired it.
struct ReplayRivalFire {
    int32_t frame = 0;
    NetVector3 position;
    NetQuaternion rotation;

    bool operator==(const ReplayRivalFire&) const = default;
    template <class W>
    void Fields(W& w) {
        w.I32(frame);
        w.Vec3(position);
        w.Quat(rotation);
    }
};

struct ReplayOutcome {
    int32_t endFrame = 0;  // the frame in which the match was over
    int32_t playerTotal = 0;
    int32_t rivalTotal = 0;
    uint8_t stars = 0;
    bool won = false;

    bool operator==(const ReplayOutcome&) const = default;
    template <class W>
    void Fields(W& w) {
        w.I32(endFrame);
        w.I32(playerTotal);
        w.I32(rivalTotal);
        w.U8(stars);
        w.Bool(won);
    }
};

struct Replay {
    std::string gameVersion;
    double recordedAt = 0;  // seconds since 1970, UTC
    MatchKind kind = MatchKind::Ladder;
    int32_t gameMode = 1;  // the menu's game mode (a rush match keeps the last one chosen)
    int32_t level = 1;
    std::string scene;  // the match scene, plain or an environment's
    bool online = false;
    uint32_t seed = 0;
    MatchLoadout loadout;
    std::string rivalName;
    std::string rivalCountry;
    std::vector<ReplayControl> controls;
    std::vector<ReplayPause> pauses;
    std::vector<ReplayScore> shots;       // the player's
    std::vector<ReplayScore> rivalShots;  // the bot's or, online, the rival's as its client judged them
    ReplayOutcome outcome;
    // Online versus only: this copy's player id, and the turns and the rival's shots as they arrived.
    int32_t playerId = 0;
    std::vector<ReplayTurn> turns;
    std::vector<ReplayRivalFire> rivalFire;

    bool operator==(const Replay&) const = default;
};

}  // namespace stel

#pragma once
// What the match's HUD shows a player, read the way a player reads it: the wind's strength from its
// label and its direction from the arrow, in whole degrees.
namespace stel {

struct HudReadout {
    static double WindStrength();
    static float WindAngle();
};

}  // namespace stel

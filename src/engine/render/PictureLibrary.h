#pragma once
// The game's pictures that have no artist behind them, painted in code the first time each is asked
// for and kept for the run. Ids:
//   "white", "circle", "ring", "star", "star_empty", "coin", "coins", "cash", "check", "lock", "play",
//   "back", "settings", "sound_on", "sound_off", "home", "retry", "next", "trophy", "crosshair", "burst",
//   "medal_gold", "medal_silver", "medal_bronze", "wind_arrow" (points right), "button", "panel", "bar",
//   (rounded shapes to tint), "bubble" (a speech bubble), "reticle", "scope" (round view, black outside),
//   "target" (ring face: ring k scores k and its outer edge is (11 - k) / 10 of the radius), "bottle",
//   "grass" (light mown stripes to tile and tint), "earth" (grainy layers to tile and tint),
//   "avatar_0" ... "avatar_11", "flag_XX" (two-letter country codes, "flag_EW" the world),
//   "distance_N" (a range board reading "N m").
// Icons are white on clear so an image's colour tints them.
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/Texture2D.h"
#include "engine/ui/Sprite.h"

namespace stel {

class PictureLibrary {
public:
    static constexpr int kAvatarCount = 12;

    // The picture of an id; null for an id it does not know.
    static std::shared_ptr<const Texture2D> Get(const std::string& id);
    // A UI sprite that the renderer draws with that picture; null for an unknown id.
    static SpritePtr Sprite(const std::string& id);
    // The ids with a fixed picture (flags, avatars and range boards aside).
    static std::vector<std::string> FixedIds();
    // Pixels at each edge of the picture that keep their size when it is stretched (the rounded
    // corners of "panel", "button" and "bar"); 0 for pictures that stretch whole.
    static int Border(const std::string& id);
};

}  // namespace stel

#pragma once
// The game's pictures that have no artist behind them, registered with the engine's picture library
// the first time any is asked for. Ids:
//   "ring", "star", "star_empty", "coin", "coins", "cash", "lock", "play", "back", "settings",
//   "sound_on", "sound_off", "home", "retry", "next", "trophy", "crosshair", "burst", "medal_gold",
//   "medal_silver", "medal_bronze", "wind_arrow" (points right), "bubble" (a speech bubble), "reticle",
//   "scope" (round view, black outside), "target" (ring face: ring k scores k and its outer edge is
//   (11 - k) / 10 of the radius), "bottle", "grass" (light mown stripes to tile and tint), "earth"
//   (grainy layers to tile and tint), "avatar_0" ... "avatar_11", "flag_XX" (two-letter country codes,
//   "flag_EW" the world), "rifle_N" (catalogue rifle N from the side), "distance_N" (a range board reading "N m"); besides the engine's own
//   ("white", "circle", "check", "button", "panel", "bar").
#include <memory>
#include <string>

#include "engine/platform/Texture2D.h"
#include "engine/ui/Sprite.h"

namespace stel {

class GamePictures {
public:
    static constexpr int kAvatarCount = 12;

    // Registers the recipes with the engine's picture library; once per run, whoever calls first.
    static void Register();
    // The picture of an id; null for an id it does not know.
    static std::shared_ptr<const Texture2D> Get(const std::string& id);
    // A UI sprite that the renderer draws with that picture; null for an unknown id.
    static SpritePtr Sprite(const std::string& id);
};

}  // namespace stel

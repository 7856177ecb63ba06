#pragma once
// How a range looks and what the weather does there: sky, fog, light, ground, backdrop and the falling
// or drifting particles. Weather changes only what the shooter sees; the wind and the score are the
// match's own.
#include <string>

#include "engine/core/Math.h"

namespace stel {

class Level;

enum class RangeWeather { Clear, Snow, Rain, Fog };
enum class RangeBackdrop { Bank, Stands, Hills, Pines, Warehouses };

struct RangeLook {
    Color skyTop, skyHorizon, skyGround;
    Color ambient;
    Color fogColor;
    float fogStart = 50.0f, fogEnd = 600.0f;
    Color sunColor = Color::white();
    float sunIntensity = 1.1f;
    Vector3 sunAngles{50.0f, -30.0f, 0.0f};
    Color ground = Color::white();  // tint over the turf picture, or the ground's colour when bare
    bool bareGround = false;        // the turf picture is taken off: snow, asphalt
    Color bank = Color::white();    // tint over the earth bank behind the targets
    RangeBackdrop backdrop = RangeBackdrop::Bank;
    RangeWeather weather = RangeWeather::Clear;

    // The look of the plain match scene and of each environment by ID (1 to 4).
    static const RangeLook& Default();
    static const RangeLook& ForEnvironment(int id);

    // Sets the scene-wide look and the light; every value is set, so no look leaks into the next scene.
    void ApplySky() const;
    // Tints the level's ground and bank, raises the backdrop and starts the weather along its range.
    void Dress(Level& level) const;
};

}  // namespace stel

#pragma once
// The visible rifle of each catalogue weapon, built from its design's parts, the same meshes in the
// shooter's hands, in the rival's and on the weapon screen. The model points along +z with the receiver
// at its origin.
#include "art/RifleDesign.h"
#include "engine/core/GameObject.h"

namespace stel {

struct RifleModel {
    // The model under parent, named "Model", one lit part per piece of the design; scale 1 is life size.
    static GameObject* Build(GameObject* parent, int weaponId, float scale = 1.0f);
    // How far the stock reaches behind the model's origin, metres.
    static constexpr float StockEnd = RifleDesign::StockEnd;
    // The barrel's length for a weapon, and the whole model's from the stock's end to the muzzle.
    static float BarrelLength(int weaponId);
    static float Length(int weaponId);
};

}  // namespace stel

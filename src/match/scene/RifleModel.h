#pragma once
// The visible rifle of each catalogue weapon, the same meshes in the shooter's hands and on the weapon
// screen: stock, receiver, barrel, scope. Later weapons have longer barrels, bigger scopes and their own
// finish. The model points along +z.
#include "engine/core/GameObject.h"

namespace stel {

struct RifleModel {
    // The model under parent, named "Model".
    static GameObject* Build(GameObject* parent, int weaponId);
    // How far the stock reaches behind the model's origin, metres.
    static constexpr float StockEnd = 0.5f;
    // The barrel's length for a weapon, and the whole model's from the stock's end to the muzzle.
    static float BarrelLength(int weaponId);
    static float Length(int weaponId) { return StockEnd + 0.15f + BarrelLength(weaponId); }
};

}  // namespace stel

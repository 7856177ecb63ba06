#pragma once
// The look of each catalogue rifle as primitive parts in the rifle's own frame: x to the right, y up, z
// along the barrel towards the muzzle, in metres, the receiver at the origin. The same parts build the
// rifle held in the match, turned in the carousel and painted flat as "rifle_<ID>" for the screens.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/platform/Texture2D.h"
#include "engine/render/PrimitiveMesh.h"

namespace stel {

struct RiflePart {
    std::string name;
    PrimitiveMesh mesh;
    Color color;
    Vector3 position;
    Vector3 scale;
    Vector3 euler;  // degrees
};

struct RifleDesign {
    // How far every butt reaches behind the receiver.
    static constexpr float StockEnd = 0.5f;
    // Any id builds a rifle; ids past the catalogue repeat its looks.
    static std::vector<RiflePart> Parts(int weaponId);
    // What the screens call the rifle; ids past the catalogue add a mark to the name of the look they
    // repeat.
    static std::string Name(int weaponId);
    static float BarrelLength(int weaponId);
    // Where the bore ends, for the flash and the smoke.
    static Vector3 MuzzleEnd(int weaponId);
    // The side view, muzzle to the right, on clear pixels.
    static std::shared_ptr<Texture2D> SideView(int weaponId, int width = 512, int height = 192);
};

}  // namespace stel

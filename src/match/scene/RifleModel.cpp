/*
 * Assembles a rifle under one scaled root from the pieces its design lists, and reads its lengths
 * from that same design.
 */
#include "match/scene/RifleModel.h"

#include "art/RifleDesign.h"
#include "match/scene/SceneParts.h"

namespace stel {

GameObject* RifleModel::Build(GameObject* parent, int weaponId, float scale) {
    GameObject* model = SceneParts::Child(parent, "Model", {}, Vector3::one() * scale);
    for (const RiflePart& part : RifleDesign::Parts(weaponId)) {
        GameObject* piece =
            SceneParts::Part(model, part.name, part.mesh, part.color, part.position, part.scale);
        piece->transform()->SetLocalEulerAngles(part.euler);
    }
    return model;
}

float RifleModel::BarrelLength(int weaponId) {
    return RifleDesign::BarrelLength(weaponId);
}

float RifleModel::Length(int weaponId) {
    // Both terms are distances from the receiver, one behind and one ahead, at scale 1 whatever
    // Build was given.
    return StockEnd + RifleDesign::MuzzleEnd(weaponId).z;
}

}  // namespace stel

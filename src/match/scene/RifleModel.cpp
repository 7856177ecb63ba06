#include "match/scene/RifleModel.h"

#include "match/scene/SceneParts.h"

namespace stel {

namespace {
constexpr Color kRifleSteel{0.25f, 0.27f, 0.3f};
constexpr Color kRifleBlued{0.12f, 0.13f, 0.16f};
constexpr Color kRifleGlass{0.3f, 0.45f, 0.6f};
// The stock's finish, by weapon: walnut, black polymer, olive, desert tan, then round again.
constexpr Color kRifleFinishes[] = {
    {0.42f, 0.26f, 0.14f}, {0.1f, 0.1f, 0.11f}, {0.33f, 0.37f, 0.22f}, {0.64f, 0.55f, 0.4f}};

// A cylinder lying along z, centred at its place.
void Tube(GameObject* parent, const std::string& name, Color color, Vector3 at, float diameter,
          float length) {
    GameObject* tube = SceneParts::Part(parent, name, PrimitiveMesh::Cylinder, color, at,
                                        {diameter, length * 0.5f, diameter});
    tube->transform()->SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
}
}  // namespace

float RifleModel::BarrelLength(int weaponId) {
    return 0.45f + 0.04f * static_cast<float>(weaponId - 1);
}

GameObject* RifleModel::Build(GameObject* parent, int weaponId) {
    const int tier = weaponId < 1 ? 0 : weaponId - 1;
    const Color finish = kRifleFinishes[tier % 4];
    const float barrel = BarrelLength(weaponId);
    const float scope = 0.04f + 0.004f * static_cast<float>(tier);
    GameObject* model = SceneParts::Child(parent, "Model");
    SceneParts::Part(model, "Stock", PrimitiveMesh::Box, finish, {0.0f, -0.02f, -0.3f}, {0.05f, 0.11f, 0.4f});
    SceneParts::Part(model, "Grip", PrimitiveMesh::Box, finish, {0.0f, -0.09f, -0.1f}, {0.04f, 0.1f, 0.05f});
    SceneParts::Part(model, "Receiver", PrimitiveMesh::Box, kRifleSteel, {0.0f, 0.0f, 0.0f},
                     {0.05f, 0.07f, 0.3f});
    Tube(model, "Barrel", kRifleBlued, {0.0f, 0.01f, 0.15f + barrel * 0.5f}, 0.022f, barrel);
    Tube(model, "Scope", kRifleBlued, {0.0f, 0.075f, 0.02f}, scope, 0.3f);
    Tube(model, "Lens", kRifleGlass, {0.0f, 0.075f, 0.172f}, scope * 0.9f, 0.005f);
    SceneParts::Part(model, "Mount", PrimitiveMesh::Box, kRifleSteel, {0.0f, 0.045f, 0.02f},
                     {0.02f, 0.03f, 0.12f});
    if (tier >= 6) {  // the heavy rifles stand on a bipod
        SceneParts::Part(model, "BipodLeft", PrimitiveMesh::Box, kRifleSteel, {-0.03f, -0.09f, 0.3f},
                         {0.01f, 0.16f, 0.01f});
        SceneParts::Part(model, "BipodRight", PrimitiveMesh::Box, kRifleSteel, {0.03f, -0.09f, 0.3f},
                         {0.01f, 0.16f, 0.01f});
    }
    return model;
}

}  // namespace stel

/*
 * Keeps a table of looks for the shooting ranges and puts a chosen one into the scene. Default or
 * ForEnvironment hands out a look; ApplySky writes its sky and fog to the global RenderSettings
 * and creates the sun, while Dress works on one built level, recolouring parts found by name,
 * raising scenery past the targets and lining up weather cells along the range. Neither changes
 * the look itself, but both add objects, so running either twice in a scene doubles them.
 */
#include "scenes/RangeLook.h"

#include <array>

#include "engine/core/GameObject.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "match/Level.h"
#include "match/scene/SceneParts.h"

namespace stel {

namespace {
// The weather falls from this height over discs spaced along the range, from a few metres in front of
// the shooter: a flake that passes by the eye would fill the scope.
constexpr float kCloudHeight = 14.0f;
constexpr float kCellRadius = 8.0f;
// The centre of the first disc; its near edge is at 14 - 8 = 6.
constexpr float kFirstCell = 14.0f;

// Fields not named here keep the struct's initialisers: fog from 50 to 600, a white sun, the bank
// alone as backdrop and clear weather.
const RangeLook kDefault{.skyTop = {0.32f, 0.55f, 0.86f, 1.0f},
                         .skyHorizon = {0.78f, 0.87f, 0.95f, 1.0f},
                         .skyGround = {0.38f, 0.40f, 0.36f, 1.0f},
                         .ambient = {0.42f, 0.45f, 0.50f, 1.0f},
                         .fogColor = {0.72f, 0.80f, 0.88f, 1.0f}};

// The position is the environment ID less one, so the order must stay. Designated initialisers
// must also follow the order of the fields in RangeLook.
const std::array<RangeLook, 4> kEnvironments = {
    // 1: a stadium at noon, stands behind the butts.
    RangeLook{.skyTop = {0.2f, 0.45f, 0.85f, 1.0f},
              .skyHorizon = {0.7f, 0.82f, 0.95f, 1.0f},
              .skyGround = {0.4f, 0.4f, 0.38f, 1.0f},
              .ambient = {0.48f, 0.5f, 0.55f, 1.0f},
              .fogColor = {0.75f, 0.83f, 0.92f, 1.0f},
              .fogStart = 120.0f,
              .fogEnd = 900.0f,
              .sunIntensity = 1.25f,
              .sunAngles = {65.0f, 20.0f, 0.0f},
              .ground = {0.85f, 1.0f, 0.8f, 1.0f},
              .bank = {0.8f, 0.8f, 0.85f, 1.0f},
              .backdrop = RangeBackdrop::Stands},
    // 2: green hills in the low gold light of the evening, morning fog drifting over the grass.
    RangeLook{.skyTop = {0.35f, 0.5f, 0.75f, 1.0f},
              .skyHorizon = {0.98f, 0.8f, 0.55f, 1.0f},
              .skyGround = {0.35f, 0.42f, 0.3f, 1.0f},
              .ambient = {0.45f, 0.42f, 0.38f, 1.0f},
              .fogColor = {0.86f, 0.84f, 0.78f, 1.0f},
              .fogStart = 15.0f,
              .fogEnd = 320.0f,
              .sunColor = {1.0f, 0.82f, 0.6f, 1.0f},
              .sunIntensity = 0.95f,
              .sunAngles = {18.0f, -60.0f, 0.0f},
              .ground = {0.9f, 1.1f, 0.75f, 1.0f},
              .backdrop = RangeBackdrop::Hills,
              .weather = RangeWeather::Fog},
    // 3: a winter range among pines, snow falling from a white sky.
    RangeLook{.skyTop = {0.62f, 0.66f, 0.72f, 1.0f},
              .skyHorizon = {0.86f, 0.88f, 0.9f, 1.0f},
              .skyGround = {0.8f, 0.82f, 0.85f, 1.0f},
              .ambient = {0.6f, 0.63f, 0.68f, 1.0f},
              .fogColor = {0.85f, 0.87f, 0.9f, 1.0f},
              .fogStart = 25.0f,
              .fogEnd = 380.0f,
              .sunColor = {0.9f, 0.93f, 1.0f, 1.0f},
              .sunIntensity = 0.7f,
              .sunAngles = {30.0f, 40.0f, 0.0f},
              .ground = {0.9f, 0.92f, 0.96f, 1.0f},
              .bareGround = true,
              .bank = {1.0f, 1.0f, 1.05f, 1.0f},
              .backdrop = RangeBackdrop::Pines,
              .weather = RangeWeather::Snow},
    // 4: a yard among warehouses at dusk, in the rain.
    RangeLook{.skyTop = {0.12f, 0.14f, 0.22f, 1.0f},
              .skyHorizon = {0.4f, 0.38f, 0.45f, 1.0f},
              .skyGround = {0.2f, 0.2f, 0.22f, 1.0f},
              .ambient = {0.38f, 0.4f, 0.46f, 1.0f},
              .fogColor = {0.32f, 0.34f, 0.4f, 1.0f},
              .fogStart = 20.0f,
              .fogEnd = 300.0f,
              .sunColor = {0.75f, 0.78f, 0.95f, 1.0f},
              .sunIntensity = 0.75f,
              .sunAngles = {25.0f, 150.0f, 0.0f},
              .ground = {0.2f, 0.21f, 0.23f, 1.0f},
              .bareGround = true,
              .bank = {0.6f, 0.6f, 0.65f, 1.0f},
              .backdrop = RangeBackdrop::Warehouses,
              .weather = RangeWeather::Rain},
};

// Gives null when the environment has no such part or the part has no renderer; callers must allow
// for that, as Tint does.
Material* PartMaterial(Transform* env, const std::string& part) {
    Transform* obj = env->Find(part);
    MeshRenderer* renderer = obj ? obj->gameObject()->GetComponent<MeshRenderer>() : nullptr;
    return renderer ? &renderer->material() : nullptr;
}

// Multiplies instead of replacing, so the part keeps its own shade and its alpha. White changes
// nothing, and a factor above 1 brightens, like the 1.1 green of the hills. A second call tints
// again: 0.9 twice gives 0.81.
void Tint(Material* material, Color tint) {
    if (!material) return;
    const Color c = material->color;
    material->color = {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a};
}

// A row of blocks across the far end, from a seed so every run builds the same skyline.
void Row(GameObject* env, const std::string& name, PrimitiveMesh mesh, Color color, float z, float height,
         float width, int count) {
    for (int i = 0; i < count; ++i) {
        // Centres the row on x = 0 with a gap of a tenth of a block. Sixteen pines 5 wide stand
        // 5.5 apart, from -41.25 to 41.25.
        const float x = (static_cast<float>(i) - (count - 1) * 0.5f) * width * 1.1f;
        // The index alone decides the height: i * 7 % 5 runs 0, 2, 4, 1, 3 and repeats, which
        // gives 0.7 to 1.0 of the full height. Pines of 18 come out between 12.6 and 18.
        const float h = height * (0.7f + 0.3f * static_cast<float>((i * 7) % 5) / 4.0f);
        // Raised by half its height so that the foot rests at y = 0; odd blocks stand 4 further
        // back to break up the line. Cylinders take half the height as scale, which fits a mesh
        // two units tall.
        SceneParts::Part(env, name + "_" + std::to_string(i), mesh, color, {x, h * 0.5f, z + (i % 2) * 4.0f},
                         {width, mesh == PrimitiveMesh::Cylinder ? h * 0.5f : h, width});
    }
}

void RaiseBackdrop(GameObject* env, RangeBackdrop backdrop, float distance) {
    const float z = distance + 25.0f;
    switch (backdrop) {
        // Each tier is 3 higher and 5 further back than the last. Boxes 4 high and 5 deep
        // therefore overlap upwards and meet front to back, with no slit between tiers.
        case RangeBackdrop::Stands:
            for (int tier = 0; tier < 4; ++tier)
                SceneParts::Part(env, "Stand_" + std::to_string(tier), PrimitiveMesh::Box,
                                 {0.55f + 0.05f * tier, 0.56f, 0.6f},
                                 {0.0f, 2.0f + 3.0f * tier, z + 5.0f * tier}, {140.0f, 4.0f, 5.0f});
            Row(env, "Floodlight", PrimitiveMesh::Box, {0.85f, 0.85f, 0.8f}, z + 30.0f, 30.0f, 1.5f, 4);
            break;
        case RangeBackdrop::Hills:
            Row(env, "Hill", PrimitiveMesh::Sphere, {0.3f, 0.5f, 0.25f}, z + 60.0f, 40.0f, 90.0f, 5);
            break;
        case RangeBackdrop::Pines:
            Row(env, "Pine", PrimitiveMesh::Cylinder, {0.12f, 0.28f, 0.18f}, z, 18.0f, 5.0f, 16);
            break;
        case RangeBackdrop::Warehouses:
            Row(env, "Warehouse", PrimitiveMesh::Box, {0.35f, 0.33f, 0.32f}, z + 10.0f, 16.0f, 28.0f, 6);
            break;
        case RangeBackdrop::Bank:
            break;
    }
}

// One cell of weather: a disc high over the range that lets its particles fall (or drift) through it.
void WeatherCell(GameObject* env, RangeWeather weather, float z, unsigned seed) {
    GameObject* cell = SceneParts::Child(env, "Weather_" + std::to_string(seed), {0.0f, kCloudHeight, z});
    cell->transform()->SetLocalEulerAngles({90.0f, 0.0f, 0.0f});  // local +z points down
    auto* sky = cell->AddComponent<ParticleSystem>();
    sky->randomSeed = seed;
    sky->shapeRadius = kCellRadius;
    sky->coneAngle = 8.0f;
    switch (weather) {
        case RangeWeather::Snow:
            // 1.6 a second for 9 seconds is 14.4, just enough to fall the 14 from the cloud height
            // to the ground.
            sky->startSpeed = 1.6f;
            sky->startLifetime = 9.0f;
            sky->startSize = sky->endSize = 0.09f;
            sky->rateOverTime = 40.0f;
            sky->startColor = {1.0f, 1.0f, 1.0f, 0.95f};
            sky->endColor = {1.0f, 1.0f, 1.0f, 0.7f};
            break;
        case RangeWeather::Rain:
            // One second at 14 covers the cloud height, and gravity adds a little more, so drops
            // last to the ground.
            sky->startSpeed = 14.0f;
            sky->startLifetime = 1.0f;
            sky->startSize = sky->endSize = 0.05f;
            sky->rateOverTime = 300.0f;
            sky->gravityModifier = 0.3f;
            sky->startColor = {0.85f, 0.9f, 1.0f, 0.85f};
            sky->endColor = {0.85f, 0.9f, 1.0f, 0.6f};
            break;
        case RangeWeather::Fog:
            // Banks of mist low over the grass, drifting slowly across the line of fire.
            cell->transform()->SetLocalPosition({-20.0f, 1.5f, z});
            // Turned to point along +x: from x = -20, 1.2 a second for 32 seconds carries a puff
            // to about 18 on the other side.
            cell->transform()->SetLocalEulerAngles({0.0f, 90.0f, 0.0f});
            sky->shapeRadius = 2.0f;
            sky->coneAngle = 10.0f;
            sky->startSpeed = 1.2f;
            sky->startLifetime = 32.0f;
            sky->startSize = 3.0f;
            sky->endSize = 5.0f;
            sky->duration = sky->startLifetime;
            sky->rateOverTime = 0.35f;
            sky->startColor = {0.95f, 0.94f, 0.9f, 0.4f};
            sky->endColor = {0.92f, 0.92f, 0.9f, 0.0f};
            break;
        case RangeWeather::Clear:
            break;
    }
    // Well above what is alive at once in a cell: 40 * 9 = 360 flakes, or 300 * 1 = 300 drops.
    sky->maxParticles = 2000;
    sky->prewarm = true;  // the weather is there when the range opens
}
}  // namespace

const RangeLook& RangeLook::Default() {
    return kDefault;
}

// IDs count from 1. 4 gives the last entry; 0, 5 or a negative ID gives the default look. The
// reference is to a constant, so it stays valid for the whole run.
const RangeLook& RangeLook::ForEnvironment(int id) {
    return id >= 1 && id <= static_cast<int>(kEnvironments.size()) ? kEnvironments[id - 1] : kDefault;
}

void RangeLook::ApplySky() const {
    RenderSettings::skyTopColor = skyTop;
    RenderSettings::skyHorizonColor = skyHorizon;
    RenderSettings::skyGroundColor = skyGround;
    RenderSettings::ambientLight = ambient;
    RenderSettings::fog = true;
    RenderSettings::fogColor = fogColor;
    RenderSettings::fogStartDistance = fogStart;
    RenderSettings::fogEndDistance = fogEnd;
    GameObject* sun = GameObject::Create("Sun");
    auto* light = sun->AddComponent<Light>();
    light->color = sunColor;
    light->intensity = sunIntensity;
    sun->transform()->SetEulerAngles(sunAngles);
}

void RangeLook::Dress(Level& level) const {
    GameObject* env = level.LevelEnv.get();
    if (!env) return;
    Material* turf = PartMaterial(env->transform(), "Ground");
    if (turf && bareGround) {
        // Bare ground takes the colour outright, since with the picture gone there is no shade
        // left to tint.
        turf->mainTexture = nullptr;
        turf->color = ground;
    } else {
        Tint(turf, ground);
    }
    Tint(PartMaterial(env->transform(), "Backstop"), bank);
    const float distance = static_cast<float>(level.Distance);
    RaiseBackdrop(env, backdrop, distance);
    if (weather == RangeWeather::Clear) return;
    unsigned seed = 1;
    // Cells stand 16 apart, so their discs touch, until one would start beyond the targets. For a
    // distance of 50 they are at 14, 30 and 46; the next, 62, is not below 58.
    for (float z = kFirstCell; z < distance + kCellRadius; z += 2.0f * kCellRadius)
        WeatherCell(env, weather, z, seed++);
}

}  // namespace stel

/*
 * Assembles island props from coloured primitives. Each recipe is a plain function that adds its
 * pieces to the object it is given through Part, with offsets from that object's origin at ground
 * level. Build picks a recipe by name from one lookup table, while Scenery lays its rocks and
 * grass directly and takes a seed for the layout. No state is kept apart from the table and the
 * colours.
 */
#include "scenes/IslandProps.h"

#include <cmath>
#include <functional>
#include <map>

#include "engine/core/GameObject.h"
#include "match/scene/SceneParts.h"

namespace stel {

namespace {

using P = PrimitiveMesh;
constexpr Color kWood{0.55f, 0.36f, 0.2f, 1.0f};
constexpr Color kDarkWood{0.38f, 0.24f, 0.13f, 1.0f};
constexpr Color kThatch{0.85f, 0.7f, 0.38f, 1.0f};
constexpr Color kLeaf{0.2f, 0.6f, 0.25f, 1.0f};
constexpr Color kStone{0.62f, 0.62f, 0.6f, 1.0f};
constexpr Color kWhite{0.95f, 0.95f, 0.93f, 1.0f};
constexpr Color kRed{0.8f, 0.2f, 0.18f, 1.0f};
constexpr Color kCloth{0.92f, 0.85f, 0.7f, 1.0f};
constexpr Color kFire{1.0f, 0.55f, 0.1f, 1.0f};
constexpr Color kWater{0.2f, 0.45f, 0.7f, 1.0f};

// The shared helper takes no rotation, so the angles are set afterwards, relative to the parent; a
// piece given none stays upright.
void Part(GameObject* parent, P mesh, Color color, Vector3 at, Vector3 size, Vector3 euler = {}) {
    GameObject* part = SceneParts::Part(parent, "Part", mesh, color, at, size);
    part->transform()->SetLocalEulerAngles(euler);
}

void Hut(GameObject* o) {
    Part(o, P::Box, kWood, {0, 0.9f, 0}, {2.4f, 1.8f, 2.0f});
    // A square section of 2.0 turned by 45 degrees has a diagonal of about 2.83, so the ridge
    // stands near 2.2 + 1.41 = 3.6. The depth of 2.6 overhangs the walls by 0.3 at each end.
    Part(o, P::Box, kThatch, {0, 2.2f, 0}, {2.0f, 2.0f, 2.6f}, {0, 0, 45});
    // The wall face lies at z = -1.0; centring the door at -1.01 makes it stand slightly proud, so
    // the two surfaces do not flicker.
    Part(o, P::Box, kDarkWood, {0, 0.6f, -1.01f}, {0.6f, 1.2f, 0.05f});
}

void Palm(GameObject* o) {
    // Each segment sits 0.12 further along x, 0.04 thinner and 4 degrees more tilted, which bends
    // the trunk: the last is at x 0.36, 0.23 wide and leans 12 degrees.
    for (int i = 0; i < 4; ++i)
        Part(o, P::Cylinder, kWood, {0.12f * i, 0.8f + 1.5f * i, 0},
             {0.35f - 0.04f * i, 0.8f, 0.35f - 0.04f * i}, {0, 0, -4.0f * i});
    for (int i = 0; i < 5; ++i) {
        // Each box is centred on the crown and reaches out on both sides, so five boxes at steps
        // of 72 degrees show ten leaf tips.
        const float yaw = 72.0f * i;
        Part(o, P::Box, kLeaf, {0.5f, 6.3f, 0}, {2.6f, 0.12f, 0.7f}, {0, yaw, -18});
    }
    Part(o, P::Sphere, kDarkWood, {0.45f, 6.0f, 0}, {0.5f, 0.5f, 0.5f});
}

void Jetty(GameObject* o) {
    Part(o, P::Box, kWood, {0, 0.45f, 2.5f}, {1.6f, 0.12f, 6.0f});
    for (float z : {0.5f, 2.5f, 4.5f})
        for (float x : {-0.7f, 0.7f})
            Part(o, P::Cylinder, kDarkWood, {x, 0.1f, z}, {0.18f, 0.45f, 0.18f});
}

void Lighthouse(GameObject* o) {
    // Bands alternate white and red from the bottom, narrowing from 1.6 to 1.15; they lie 1.5
    // apart, twice their y size of 0.75.
    for (int i = 0; i < 4; ++i)
        Part(o, P::Cylinder, i % 2 ? kRed : kWhite, {0, 0.75f + 1.5f * i, 0},
             {1.6f - 0.15f * i, 0.75f, 1.6f - 0.15f * i});
    Part(o, P::Cylinder, kDarkWood, {0, 6.3f, 0}, {1.3f, 0.1f, 1.3f});
    Part(o, P::Sphere, {1.0f, 0.95f, 0.6f, 1.0f}, {0, 6.9f, 0}, {0.9f, 0.9f, 0.9f});
    Part(o, P::Cylinder, kRed, {0, 7.5f, 0}, {0.5f, 0.3f, 0.5f});
}

void Boat(GameObject* o) {
    Part(o, P::Box, kRed, {0, 0.3f, 0}, {1.2f, 0.5f, 3.0f});
    Part(o, P::Box, kWood, {0, 0.58f, 0}, {1.0f, 0.06f, 2.6f});
    Part(o, P::Cylinder, kDarkWood, {0, 1.8f, 0.2f}, {0.1f, 1.3f, 0.1f});
    Part(o, P::Box, kCloth, {0, 2.0f, -0.3f}, {0.05f, 1.8f, 1.0f});
}

void Well(GameObject* o) {
    Part(o, P::Cylinder, kStone, {0, 0.4f, 0}, {1.4f, 0.4f, 1.4f});
    // The disc is sized in x and y, so a quarter turn about x lays it flat as the water surface.
    Part(o, P::Disc, kWater, {0, 0.81f, 0}, {1.1f, 1.1f, 1.0f}, {90, 0, 0});
    for (float x : {-0.6f, 0.6f})
        Part(o, P::Box, kDarkWood, {x, 1.4f, 0}, {0.12f, 1.6f, 0.12f});
    Part(o, P::Box, kThatch, {0, 2.3f, 0}, {1.6f, 0.1f, 1.2f}, {0, 0, 0});
}

void Campfire(GameObject* o) {
    // Steps of 1.05 radians come close to a sixth of a turn (1.047), so six stones close the ring.
    for (int i = 0; i < 6; ++i)
        Part(o, P::Sphere, kStone, {0.7f * std::cos(i * 1.05f), 0.15f, 0.7f * std::sin(i * 1.05f)},
             {0.4f, 0.3f, 0.4f});
    Part(o, P::Box, kDarkWood, {0, 0.2f, 0}, {1.0f, 0.15f, 0.15f}, {0, 40, 0});
    Part(o, P::Box, kDarkWood, {0, 0.2f, 0}, {1.0f, 0.15f, 0.15f}, {0, -40, 0});
    Part(o, P::Sphere, kFire, {0, 0.5f, 0}, {0.45f, 0.7f, 0.45f});
}

void Flag(GameObject* o) {
    Part(o, P::Cylinder, kWhite, {0, 2.0f, 0}, {0.1f, 2.0f, 0.1f});
    Part(o, P::Box, kRed, {0.6f, 3.5f, 0}, {1.2f, 0.8f, 0.04f});
}

void Tent(GameObject* o) {
    // Turned on its edge like the hut's roof: the ridge reaches about 0.7 + 1.13 = 1.83 and the
    // lower edge sinks below the ground.
    Part(o, P::Box, kCloth, {0, 0.7f, 0}, {1.6f, 1.6f, 2.4f}, {0, 0, 45});
    Part(o, P::Box, kDarkWood, {0, 0.02f, 0}, {2.4f, 0.04f, 2.6f});
}

void Windmill(GameObject* o) {
    Part(o, P::Cylinder, kWhite, {0, 2.0f, 0}, {1.6f, 2.0f, 1.6f});
    Part(o, P::Sphere, kRed, {0, 4.1f, 0}, {1.7f, 1.2f, 1.7f});
    // Two long boxes crossing at their middles give four sails; the extra 20 degrees keeps the
    // cross off the upright, and z = -0.95 holds it in front of the tower.
    for (float roll : {0.0f, 90.0f})
        Part(o, P::Box, kCloth, {0, 3.4f, -0.95f}, {0.3f, 4.0f, 0.05f}, {0, 0, roll + 20});
}

void Fence(GameObject* o) {
    for (int i = 0; i < 5; ++i)
        Part(o, P::Box, kWood, {-2.0f + i, 0.5f, 0}, {0.15f, 1.0f, 0.15f});
    for (float y : {0.35f, 0.75f})
        Part(o, P::Box, kWood, {0, y, 0}, {4.2f, 0.1f, 0.06f});
}

void Tower(GameObject* o) {
    for (float x : {-0.8f, 0.8f})
        for (float z : {-0.8f, 0.8f})
            Part(o, P::Box, kDarkWood, {x, 1.8f, z}, {0.18f, 3.6f, 0.18f});
    Part(o, P::Box, kWood, {0, 3.7f, 0}, {2.0f, 0.15f, 2.0f});
    Part(o, P::Box, kThatch, {0, 4.6f, 0}, {1.5f, 1.5f, 1.5f}, {0, 45, 45});
}

// Made on the first call and shared from then on. Keys match exactly, capitals included, and a new
// recipe can be built by name once it is entered here.
const std::map<std::string, std::function<void(GameObject*)>>& Recipes() {
    static const std::map<std::string, std::function<void(GameObject*)>> recipes{
        {"Hut", Hut},   {"Palm", Palm},         {"Jetty", Jetty},       {"Lighthouse", Lighthouse},
        {"Boat", Boat}, {"Well", Well},         {"Campfire", Campfire}, {"Flag", Flag},
        {"Tent", Tent}, {"Windmill", Windmill}, {"Fence", Fence},       {"Tower", Tower}};
    return recipes;
}

}  // namespace

bool IslandProps::Build(const std::string& kind, GameObject* parent) {
    const auto recipe = Recipes().find(kind);
    // An unknown kind returns before any piece is made, so the parent is left as it was.
    if (recipe == Recipes().end()) return false;
    recipe->second(parent);
    return true;
}

// The seed turns the ring of rocks by that many radians, so equal seeds give equal layouts. Seed 1
// with i = 2 gives a = 3.6 and r = 6.5, a rock near x -5.8, z -2.9.
void IslandProps::Scenery(GameObject* parent, int seed) {
    for (int i = 0; i < 5; ++i) {
        const float a = 1.3f * i + seed;
        const float r = 6.5f + (i % 2);
        Part(parent, P::Sphere, kStone, {r * std::cos(a), 0.7f, r * std::sin(a)}, {1.2f, 0.7f, 1.0f});
    }
    Part(parent, P::Cylinder, {0.45f, 0.68f, 0.3f, 1.0f}, {-2.0f, 0.62f, 2.0f}, {5.0f, 0.04f, 4.0f});
}

}  // namespace stel

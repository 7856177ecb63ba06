#pragma once
// The buildings and scenery of the island scene, each made of a few primitives under one object.
#include <string>

namespace stel {

class GameObject;

class IslandProps {
public:
    // One of "Hut", "Palm", "Jetty", "Lighthouse", "Boat", "Well", "Campfire", "Flag", "Tent", "Windmill",
    // "Fence", "Tower" under parent; false for another kind.
    static bool Build(const std::string& kind, GameObject* parent);
    // Rocks and grass that dress an island.
    static void Scenery(GameObject* parent, int seed);
};

}  // namespace stel

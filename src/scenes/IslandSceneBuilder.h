#pragma once
// Builds the island scene "Island_Env" from content/islands.json: a row of islands on the sea, each
// with its buildings in build order, the view that moves between them, and the building controls.
namespace stel {

class Scene;

class IslandSceneBuilder {
public:
    static constexpr const char* IslandsFile = "islands.json";
    static void Build(Scene& scene);
};

}  // namespace stel

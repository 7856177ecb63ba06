#pragma once
// One island of the island scene: its objects in build order, the scenery darkened while it is locked,
// and whether the island before it is done.
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"

namespace stel {

class IslandBuildController;
class IslandObjectToReveal;
class IslandObjectsToHide;

class Island : public MonoBehaviour {
public:
    std::string islandName;
    std::vector<Ref<IslandObjectToReveal>> islandObjects;
    std::vector<Ref<IslandObjectsToHide>> islandObjectsToHide;
    bool isIslandCompleted = false;
    Ref<IslandObjectToReveal> currentIslandObject;
    Ref<IslandBuildController> buildController;
    float positionValueX = 0.0f;
    bool canBuild = false;
    Ref<Island> previousIsland;

    bool CheckCompleted();
    void OnObjectCompleteted();
    // Hides the objects and darkens the scenery, as a locked island shows.
    void HideIsland();
    // Every object back to nothing built, in memory only.
    void ResetIsland();
    std::string CompletedKey() const { return islandName + "cmp"; }
    // The name as the player reads it: "PalmCove" shows as "PALM COVE".
    std::string Title() const;

private:
    void ShowEveryObject();
    void FindCurrentObject();
};

}  // namespace stel

/*
 * Works out how far an island is built and shows it so. CheckCompleted first settles the island
 * before it, then either locks this one or picks its first unbuilt object as the one to build.
 * When an object is finished, OnObjectCompleteted runs the same check again, which moves on to the
 * next object or, with none left, lets the completion be stored.
 */
#include "progression/Island.h"

#include <cctype>

#include "engine/core/GameObject.h"
#include "engine/platform/PlayerPrefs.h"
#include "progression/IslandBuildController.h"
#include "progression/IslandObjectToReveal.h"
#include "progression/IslandObjectsToHide.h"
#include "progression/SCMissionManager.h"

namespace stel {

namespace {
void ShowMain(IslandObjectToReveal& object, bool shown) {
    SetActiveIfAlive(object.mainObject, shown);
}
}  // namespace

void Island::HideIsland() {
    for (auto& object : islandObjects)
        if (object) ShowMain(*object, false);
    for (auto& scenery : islandObjectsToHide)
        if (scenery) scenery->ChangeMaterials(true);
}

void Island::ResetIsland() {
    for (auto& object : islandObjects)
        if (object) object->progressValue = 0.0f;
}

bool Island::CheckCompleted() {
    // The call recurses to the start of the chain, so the previousIsland links must not form a
    // loop. One unfinished island locks all that follow it in the chain.
    if (previousIsland && !previousIsland->CheckCompleted()) {
        canBuild = false;
        HideIsland();
        return false;
    }
    canBuild = true;
    isIslandCompleted = true;
    for (auto& scenery : islandObjectsToHide)
        if (scenery) scenery->ChangeMaterials(false);
    if (PlayerPrefs::GetInt(CompletedKey(), 0) == 1) {
        ShowEveryObject();
        return true;
    }
    FindCurrentObject();
    return isIslandCompleted;
}

void Island::ShowEveryObject() {
    currentIslandObject = nullptr;
    for (auto& object : islandObjects) {
        if (!object) continue;
        object->CheckCompleted();
        ShowMain(*object, true);
    }
}

// With objects built, unbuilt and unbuilt in that order, the first two show, the second becomes
// current and the third is hidden.
void Island::FindCurrentObject() {
    currentIslandObject = nullptr;
    for (auto& object : islandObjects) {
        if (!object) continue;
        if (object->CheckCompleted()) {
            ShowMain(*object, true);
        } else if (!currentIslandObject) {
            currentIslandObject = object;
            ShowMain(*object, true);
        } else {
            ShowMain(*object, false);
        }
    }
    // An island with no object left to build is complete, however its key reads.
    isIslandCompleted = !currentIslandObject;
    if (!currentIslandObject || !buildController) return;
    buildController->SetCurrentObject(this, false);
    currentIslandObject->SetInitialPercentage();
}

void Island::OnObjectCompleteted() {
    isIslandCompleted = CheckCompleted();
    if (!isIslandCompleted) return;
    PlayerPrefs::SetInt(CompletedKey(), 1);
    PlayerPrefs::Save();
    // Counted here and not in CheckCompleted, which runs at each scan of the islands and would
    // count a finished one again.
    SCMissionManager::SaveMissionData(MISSIONS::BUILD_ISLAND);
    if (buildController) buildController->OnIslandCompleted();
}

std::string Island::Title() const {
    std::string title;
    for (size_t i = 0; i < islandName.size(); ++i) {
        // The cast matters: isupper and toupper are undefined for a negative char.
        const auto c = static_cast<unsigned char>(islandName[i]);
        if (i > 0 && std::isupper(c)) title += ' ';
        title += static_cast<char>(std::toupper(c));
    }
    return title;
}

}  // namespace stel

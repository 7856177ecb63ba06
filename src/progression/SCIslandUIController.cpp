/*
 * Decides whether the island entrance is shown and what a tap on it does. Start reads the player's
 * ladder progress and the tutorial flag; OnTapToBuild either sends the player back to the mode
 * screen or shows the loading cover, loads the island after a delay and records the visit.
 */
#include "progression/SCIslandUIController.h"

#include "analytics/LumenAnalyticsScript.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "match/MConstants.h"
#include "profile/PlayerDataController.h"
#include "util/GameNames.h"

namespace stel {

void SCIslandUIController::Start() {
    PlayerDataController* store = PlayerDataController::Instance.get();
    const bool open = store && store->playerData.LastUnlockedLevel >= unlockedLevels;
    SetActiveIfAlive(tapToBuildMain, open);
    if (!open) return;
    tutorialDone = store->playerData.isTapToBuildTutorialDone;
    SetActiveIfAlive(tutorialBg, !tutorialDone);
    SetActiveIfAlive(tutorialObjects, !tutorialDone);
}

void SCIslandUIController::OnTapToBuild() {
    if (entered_) return;
    entered_ = true;
    PlayerDataController* store = PlayerDataController::Instance.get();
    if (MConstants::isGamePlay) {
        if (MConstants::CurrentLevelNumber > MConstants::MAX_LEVELS) {
            MConstants::CurrentLevelNumber = MConstants::MAX_LEVELS;
            if (showLoading) showLoading();
            if (returnToModeSelection) returnToModeSelection();
            return;
        }
        // Entering at exactly MAX_LEVELS still pays and leaves the number one above it, which is
        // what the check above catches.
        if (store) store->AddGold(kResultsReward, "island entry from the results");
        MConstants::CurrentLevelNumber += 1;
    }
    if (showLoading) showLoading();
    Invoke("LoadIsland", kLoadDelay, [] { SceneManager::LoadSceneAsync(SceneNames::Island); });
    // Read before the flag is set below, so an entry that completes the tutorial is still logged
    // as BuildTut.
    const bool tutorialWasDone = store && store->playerData.isTapToBuildTutorialDone;
    if (LumenAnalyticsScript::instance)
        LumenAnalyticsScript::instance->AddQuantaEvent(tutorialWasDone ? "BuildDone" : "BuildTut");
    if (store) {
        store->playerData.isTapToBuildTutorialDone = true;
        store->Save();
    }
}

}  // namespace stel

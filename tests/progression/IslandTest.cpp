// The island scene: gold drained into the current object, the reveal, islands completing in turn, and
// what is kept when the player leaves.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Text.h"
#include "match/MConstants.h"
#include "progression/Island.h"
#include "progression/IslandBuildController.h"
#include "progression/IslandObjectToReveal.h"
#include "progression/IslandObjectsToHide.h"
#include "progression/SCIslandUIController.h"
#include "scenes/GameScenes.h"
#include "tests/support/Harness.h"
#include "tests/support/TestProfile.h"
#include "util/GameNames.h"

namespace stel {
namespace {

// Most tests load the real island scene with a known amount of gold, press and release the build
// button, and let the harness clock run. While the scene is open the gold is counted as a fraction
// in the controller, and it goes back to the profile as a whole number when an island completes,
// the player leaves or the game quits. Object progress counts down towards its end value and is
// kept in the preferences under the island's and object's names. The last tests cover the results
// entry that leads to this scene.
class IslandTest : public ::testing::Test {
protected:
    void SetUp() override {
        MConstants::ResetToStartValues();
        store = testing::MakeProfileStore();
        store->playerData.PlayerGold = 1000;
        GameScenes::RegisterAll();
    }
    // The match constants are static, so the level numbers set here are cleared afterwards as well
    // as before, or they would reach tests of other suites in the same run.
    void TearDown() override { MConstants::ResetToStartValues(); }

    // Gold and preferences must be set before this call, because the scene takes up both as it
    // starts. The load happens on a later frame, so the controller can't be fetched straight after
    // the request.
    IslandBuildController* Load() {
        SceneManager::LoadScene(SceneNames::Island);
        h.Frame();  // the load
        h.Frame();  // the scene's first frame
        return IslandBuildController::Instance.get();
    }
    IslandObjectToReveal* Current(IslandBuildController* c) {
        return c->currentIsland->currentIslandObject.get();
    }
    // Holds the build button for that long, then lets go and lets the reveal run out.
    void Hold(IslandBuildController* c, float seconds) {
        c->OnBuildDown();
        h.RunFor(seconds);
        c->OnBuildUp();
        // The reveal trails the button by one second, so 1.1 seconds lets it catch up. Hold(c,
        // 2.0f) therefore spends gold for 2 seconds and moves the clock by 3.1.
        h.RunFor(1.1f);
    }
    // Marks every object of the first island but the last as built.
    void BuildAllButLast() {
        // A key joins the island's name, the object's name with its number, and "cmp". Flag7 is
        // left out, which makes it the current object after the next load.
        for (const char* key :
             {"PalmCoveHut0cmp", "PalmCovePalm1cmp", "PalmCoveCampfire2cmp", "PalmCoveFence3cmp",
              "PalmCoveWell4cmp", "PalmCovePalm5cmp", "PalmCoveJetty6cmp"})
            PlayerPrefs::SetInt(key, 1);
    }

    testing::Harness h;
    PlayerDataController* store = nullptr;
};

TEST_F(IslandTest, HoldingDrainsGoldAtTheSpeedFactorAndTheRevealTrailsByASecond) {
    IslandBuildController* c = Load();
    ASSERT_TRUE(c && c->currentIsland);
    IslandObjectToReveal* hut = Current(c);
    EXPECT_EQ(hut->ObjectName, "Hut0");
    EXPECT_EQ(hut->Percentage(), 0);

    c->OnBuildDown();
    h.RunFor(0.5f);
    c->OnBuildUp();
    // Gold drains at 7.5 a second, so half a second costs 3.75 and leaves 996.25; the tolerance
    // covers the frame step.
    EXPECT_NEAR(c->goldAmmount, 1000.0f - 0.5f * 7.5f, 0.2f);
    EXPECT_FLOAT_EQ(hut->progressValue, 5.0f);  // nothing revealed before a second has passed
    h.RunFor(0.6f);
    // 1.1 seconds after the press the reveal has begun, although the button was let go at 0.5.
    EXPECT_EQ(hut->currentState, STATE::BUILD);
    h.RunFor(0.5f);
    // At 1.6 seconds the reveal is over, as it ended at 1.5, one second after the release.
    EXPECT_EQ(hut->currentState, STATE::IDLE);
    // Revealed from 1.0 s to 1.5 s after the press, at the island's speed and the factor.
    EXPECT_NEAR(5.0f - hut->progressValue, 0.5f * hut->speed * 0.75f, 0.02f);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("PalmCoveHut0Progress"), hut->progressValue);
}

TEST_F(IslandTest, ThePercentageRunsFromTheAuthoredValueToTheEnd) {
    // The hut starts at 5.0, which counts as 0%. A saved 3.0 is 2 down out of a range of 4, hence
    // 50% and an end value of 1.0.
    PlayerPrefs::SetFloat("PalmCoveHut0Progress", 3.0f);
    IslandBuildController* c = Load();
    EXPECT_EQ(Current(c)->Percentage(), 50);
    EXPECT_EQ(c->percentageTex->text, "50%");
}

TEST_F(IslandTest, ALockedIslandIsDarkAndCannotBeBuilt) {
    IslandBuildController* c = Load();
    Island* second = c->islandsList[1].get();
    EXPECT_FALSE(second->canBuild);
    MeshRenderer* rock =
        second->islandObjectsToHide.front()->gameObject()->GetComponentInChildren<MeshRenderer>();
    // Comparing the shared material checks that the rock uses the controller's own black material
    // and not a copy that looks like it.
    EXPECT_EQ(rock->sharedMaterial, c->blackMaterial);

    c->OnIslandSelected(1);
    EXPECT_EQ(c->currentItem, 1);
    EXPECT_FALSE(c->btnBuild->activeSelf());
    // The button is hidden, so the handler is called directly to check that the controller itself
    // refuses. On an open island these 2 seconds would cost 15 gold.
    c->OnBuildDown();
    h.RunFor(2.0f);
    EXPECT_FLOAT_EQ(c->goldAmmount, 1000.0f);
}

TEST_F(IslandTest, TheLastObjectCompletesTheIslandCountsAMissionAndMovesOn) {
    BuildAllButLast();
    IslandBuildController* c = Load();
    IslandObjectToReveal* flag = Current(c);
    ASSERT_EQ(flag->ObjectName, "Flag7");
    // Progress falls from its current value to maxValue, which is the lower of the two, so the
    // distance over speed times the 0.75 factor gives the seconds needed. The extra half second
    // below makes sure the end is passed.
    const float seconds = (flag->progressValue - flag->maxValue) / (flag->speed * 0.75f);
    Hold(c, seconds + 0.5f);

    EXPECT_EQ(PlayerPrefs::GetInt("PalmCoveFlag7cmp"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("PalmCovecmp"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("MissionCountBUILD_ISLAND"), 1);
    EXPECT_TRUE(c->BuildComplete->activeSelf());
    // The fraction is dropped when the gold is written back: 960.4 in the controller would become
    // 960 in the profile.
    EXPECT_EQ(store->playerData.PlayerGold, static_cast<int>(c->goldAmmount));
    EXPECT_LT(store->playerData.PlayerGold, 1000);

    // The completion display stays up for a while before the view moves on, and 5.5 seconds
    // outlasts both.
    h.RunFor(5.5f);
    EXPECT_EQ(c->currentItem, 1);
    EXPECT_TRUE(c->islandsList[1]->canBuild);
    EXPECT_NEAR(c->targetMain->position().x, c->islandsList[1]->positionValueX, 0.01f);
}

TEST_F(IslandTest, GoldRunningOutStopsTheBuildAndOffersFreeGold) {
    store->playerData.PlayerGold = 3;
    IslandBuildController* c = Load();
    // 3 gold at 7.5 a second lasts 0.4 seconds. The button is never released here, so the
    // controller has to stop the drain by itself, at exactly zero.
    c->OnBuildDown();
    h.RunFor(1.0f);
    EXPECT_FLOAT_EQ(c->goldAmmount, 0.0f);
    EXPECT_FALSE(c->consumeCoins);
    EXPECT_TRUE(c->btnFreeGold->activeSelf());
    EXPECT_FALSE(c->btnBuild->activeSelf());
    c->OnGetFreeGold();
    EXPECT_TRUE(c->noVideoPopup->activeSelf());
}

TEST_F(IslandTest, QuittingMidBuildKeepsTheGoldSpentAndTheProgressItBought) {
    IslandBuildController* c = Load();
    c->OnBuildDown();
    // The first second only spends gold and the other two also reveal, so there is progress to
    // keep while the button is still down.
    h.RunFor(3.0f);
    const float progress = Current(c)->progressValue;
    ASSERT_LT(progress, 5.0f);
    h.engine.ApplicationQuit();
    EXPECT_EQ(store->playerData.PlayerGold, static_cast<int>(c->goldAmmount));
    // Reading the preferences from disk again drops the values in memory, so the next check passes
    // only if quitting wrote them out.
    PlayerPrefs::ReloadFromDisk();
    EXPECT_NEAR(PlayerPrefs::GetFloat("PalmCoveHut0Progress"), progress, 1e-4f);
}

// Every island says its name; one that waits for the island before it says which, in the build
// button's place.
TEST_F(IslandTest, AnIslandShowsItsNameAndALockedOneWhatOpensIt) {
    IslandBuildController* c = Load();
    ASSERT_TRUE(c && c->islandTitle && c->lockedNotice && c->lockedText);
    EXPECT_EQ(c->islandTitle->text, "PALM COVE");
    EXPECT_FALSE(c->lockedNotice->activeSelf());
    c->OnIslandSelected(1);
    h.Frame();
    EXPECT_EQ(c->islandTitle->text, "FISHERS BAY");
    EXPECT_TRUE(c->lockedNotice->activeSelf());
    EXPECT_EQ(c->lockedText->text, "Finish PALM COVE to build here");
    EXPECT_FALSE(c->btnBuild->activeSelf());
}

TEST_F(IslandTest, LeavingForTheMenuWritesTheGoldBack) {
    IslandBuildController* c = Load();
    Hold(c, 2.0f);
    c->OnExitBtn();
    h.Frame();
    // 2 seconds at 7.5 cost 15 gold. The tolerance of 1 covers the frame step and the dropped
    // fraction.
    EXPECT_NEAR(store->playerData.PlayerGold, 1000 - 15, 1);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), SceneNames::Menu);
}

TEST_F(IslandTest, TheResultsEntryPaysOnceAndMovesTheLadderOn) {
    MConstants::isGamePlay = true;
    MConstants::CurrentLevelNumber = 7;
    store->playerData.LastUnlockedLevel = 8;
    auto* entry = GameObject::Create("TapToBuild")->AddComponent<SCIslandUIController>();
    h.Frame();
    entry->OnTapToBuild();
    // A second tap before the scene changes must not pay again: 1000 + 250 is 1250, where two
    // payments would give 1500. The level also moves just one step, from 7 to 8.
    entry->OnTapToBuild();
    EXPECT_EQ(store->playerData.PlayerGold, 1250);
    EXPECT_EQ(MConstants::CurrentLevelNumber, 8);
    EXPECT_TRUE(store->playerData.isTapToBuildTutorialDone);
    // The scene change follows the tap after a delay, which 2.1 seconds outlasts.
    h.RunFor(2.1f);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), SceneNames::Island);
}

TEST_F(IslandTest, PastTheLastLevelTheResultsEntryReturnsToTheModeScreen) {
    MConstants::isGamePlay = true;
    // One past the last level is the first number with no level behind it. The entry brings it
    // back to the maximum, pays nothing and hands over to the callback.
    MConstants::CurrentLevelNumber = MConstants::MAX_LEVELS + 1;
    auto* entry = GameObject::Create("TapToBuild")->AddComponent<SCIslandUIController>();
    bool returned = false;
    entry->returnToModeSelection = [&] { returned = true; };
    entry->OnTapToBuild();
    EXPECT_TRUE(returned);
    EXPECT_EQ(MConstants::CurrentLevelNumber, MConstants::MAX_LEVELS);
    EXPECT_EQ(store->playerData.PlayerGold, 1000);
}

TEST_F(IslandTest, TheEntryShowsFromLadderLevelThree) {
    // Levels 2 and 3 are the two sides of the threshold. The level is set before the frame in
    // which the entry decides whether to show its button.
    for (const int level : {2, 3}) {
        store->playerData.LastUnlockedLevel = level;
        GameObject* button = GameObject::Create("Entry");
        auto* entry = GameObject::Create("TapToBuild")->AddComponent<SCIslandUIController>();
        entry->tapToBuildMain = button;
        h.Frame();
        EXPECT_EQ(button->activeSelf(), level >= 3) << level;
    }
}

}  // namespace
}  // namespace stel

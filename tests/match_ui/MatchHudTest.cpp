// The HUD in the match scene as the game builds it: quick chat from the button to the sender's bubble,
// and a ladder level's game over paid through the plain claim.
#include <gtest/gtest.h>

#include "../frontend/TestProfile.h"
#include "Harness.h"
#include "NetworkClient.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "match/GamePlayController.h"
#include "match/Level.h"
#include "match/MConstants.h"
#include "match/MatchLauncher.h"
#include "match/MultiPlayerGame.h"
#include "match/PlayerController.h"
#include "match/PlayerInputController.h"
#include "match_ui/GameOverMenuManager.h"
#include "match_ui/HudMenuManager.h"
#include "match_ui/OfflineUIController.h"
#include "match_ui/PlayerUIController.h"
#include "match_ui/ScGoRewardHandler.h"
#include "profile/PlayerDataController.h"
#include "scenes/GameScenes.h"

namespace stel {
namespace {

class MatchHudTest : public ::testing::Test {
protected:
    void SetUp() override {
        MConstants::ResetToStartValues();
        MultiPlayerGame::ResetToStartValues();
        NetworkClient::Instance().Reset();
        GameScenes::RegisterAll();
    }
    void TearDown() override {
        NetworkClient::Instance().Reset();
        MConstants::ResetToStartValues();
        MultiPlayerGame::ResetToStartValues();
        Time::timeScale = 1.0f;
    }

    void StartMatch(const std::string& mode, int level) {
        MatchLauncher::Launch(mode, level);
        h.Frame();
        ASSERT_NE(GamePlayController::instance, nullptr);
        ASSERT_TRUE(h.RunUntil([] { return Local() && Local()->isPlayerTurn; }, 8.0f));
    }
    static PlayerInputController* Local() {
        return GamePlayController::instance ? GamePlayController::instance->localPlayer.get() : nullptr;
    }

    testing::Harness h;
};

TEST_F(MatchHudTest, QuickChatButtonShowsTheLineBesideTheSender) {
    StartMatch("versus", 2);
    GamePlayController& game = *GamePlayController::instance;
    ASSERT_GE(game.msgTextList.size(), 2u);
    GameObject* button = nullptr;
    for (Button* b : game.multiplayerModeUI->GetComponentsInChildren<Button>())
        if (b->gameObject()->name == "Line2") button = b->gameObject();
    ASSERT_NE(button, nullptr);
    button->GetComponent<Button>()->Click();
    h.Frame();
    PlayerUIController* panel = Local()->pController->uIController.get();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->msgText->text, game.msgTextList[1]);
    EXPECT_TRUE(panel->msgText->gameObject()->activeInHierarchy());
    PlayerUIController* other = game.OpponentPlayer->pController->uIController.get();
    EXPECT_FALSE(other->msgText->gameObject()->activeInHierarchy());
}

TEST_F(MatchHudTest, LadderLevelEndsOnTheGameOverScreenAndThePlainClaimPaysAndSaves) {
    StartMatch("ladder", 1);
    const int goldBefore = PlayerDataController::Instance->playerData.PlayerGold;
    OfflineUIController& ladder = *GamePlayController::instance->OfflineUIController;
    const std::vector<float> thresholds = GamePlayController::instance->CurrentLevel()->ScoreStarsText;
    ladder.OnTargetHit(static_cast<int>(thresholds.back()));  // one shot worth the three-star score
    ASSERT_TRUE(MConstants::isGameOver);
    ASSERT_TRUE(h.RunUntil(
        [] { return GameOverMenuManager::instance && GameOverMenuManager::instance->settled(); }, 4.0f));
    GameOverMenuManager& screen = *GameOverMenuManager::instance;
    EXPECT_EQ(screen.reward, MConstants::GetLevelReward(1, 3));
    ScGoRewardHandler* meter = screen.ShownRewardMeter();
    ASSERT_NE(meter, nullptr);
    meter->OnNoThanks();
    ASSERT_TRUE(h.RunUntil([&] { return screen.winButton->activeSelf(); }, 4.0f));
    EXPECT_EQ(PlayerDataController::Instance->playerData.PlayerGold, goldBefore + screen.reward);
    EXPECT_EQ(PlayerDataController::Instance->playerData.StarsList[0], 3);
    EXPECT_EQ(PlayerDataController::Instance->playerData.LastUnlockedLevel, 2);
    PlayerDataController* reread = testing::MakeProfileStore();
    reread->Load();
    EXPECT_EQ(reread->playerData.PlayerGold, goldBefore + screen.reward);
}

}  // namespace
}  // namespace stel

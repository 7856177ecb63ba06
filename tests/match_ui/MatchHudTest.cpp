// The HUD in the match scene as the game builds it: quick chat from the button to the sender's bubble,
// and a ladder level's game over paid through the plain claim.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "match/GamePlayController.h"
#include "match/Level.h"
#include "match/MConstants.h"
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
#include "services/net/NetworkClient.h"
#include "tests/support/Harness.h"
#include "tests/support/MatchFixture.h"
#include "tests/support/TestProfile.h"

namespace stel {
namespace {

using MatchHudTest = test::MatchFixture;

// Clicks a quick-chat button as a player would and follows the line to the local shooter's own
// panel. The opponent's panel must stay hidden, so the message cannot simply be shown on both
// sides.
TEST_F(MatchHudTest, QuickChatButtonShowsTheLineBesideTheSender) {
    StartMatch("versus", 2);
    GamePlayController& controller = *GamePlayController::instance;
    // The button named Line2 is expected to send entry 1 of the list, so the list needs at least
    // two entries before that index is read below.
    ASSERT_GE(controller.msgTextList.size(), 2u);
    GameObject* button = nullptr;
    // The button is looked up by object name among the children of the multiplayer UI. With no
    // match the pointer stays null, and the assert below stops the test before the click.
    for (Button* b : controller.multiplayerModeUI->GetComponentsInChildren<Button>())
        if (b->gameObject()->name == "Line2") button = b->gameObject();
    ASSERT_NE(button, nullptr);
    button->GetComponent<Button>()->Click();
    game.Frame();
    auto* panel = dynamic_cast<PlayerUIController*>(Shooter()->pController->uIController.get());
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->msgText->text, controller.msgTextList[1]);
    EXPECT_TRUE(panel->msgText->gameObject()->activeInHierarchy());
    auto* other =
        dynamic_cast<PlayerUIController*>(controller.OpponentPlayer->pController->uIController.get());
    EXPECT_FALSE(other->msgText->gameObject()->activeInHierarchy());
}

// The score rises from the ring it struck as the close-up shows it (right of the centre here, where the
// score pop-up was built), and is gone within its time.
TEST_F(MatchHudTest, TheScoreRisesFromTheStruckRingAndIsGoneWithinItsTime) {
    StartMatch("ladder", 3);
    OfflineUIController& ladder = LadderHud();
    ASSERT_TRUE(ladder.ScoreAnimation);
    auto* rect = ladder.ScoreAnimation->GetComponent<RectTransform>();
    // The built position has to be read before the shot, because showing the score moves the
    // pop-up away from it.
    const float builtX = rect->anchoredPosition.x;
    FireAt(OnRing(7));
    // The wait ends on the frame where the pop-up turns active, so startY below is taken near the
    // beginning of the rise. Five seconds is only the upper limit for the shot to land.
    ASSERT_TRUE(game.RunUntil([&] { return ladder.ScoreAnimation->activeSelf(); }, 5.0f));
    EXPECT_EQ(ladder.ScoreAnimationText->text, "7");
    EXPECT_GT(rect->anchoredPosition.x, builtX + 50.0f) << "over the ring, right of the centre";
    const float startY = rect->anchoredPosition.y;
    // After 0.6 seconds the score must have climbed more than 50 units. A further 0.65 seconds
    // makes 1.25 in all, by which time the object must be inactive again.
    game.RunFor(0.6f);
    EXPECT_GT(rect->anchoredPosition.y, startY + 50.0f);
    game.RunFor(0.65f);
    EXPECT_FALSE(ladder.ScoreAnimation->activeSelf());
}

// Plays the end of level 1 from the winning hit through the reward screen to the saved profile.
TEST_F(MatchHudTest, LadderLevelEndsOnTheGameOverScreenAndThePlainClaimPaysAndSaves) {
    StartMatch("ladder", 1);
    const int goldBefore = PlayerDataController::Instance->playerData.PlayerGold;
    OfflineUIController& ladder = *OfflineUIController::Of(GamePlayController::instance.get());
    const std::vector<float> thresholds = GamePlayController::instance->CurrentLevel()->ScoreStarsText;
    // The hit goes straight to the handler without an arrow in flight. No frame runs before the
    // next check, so the handler itself has to raise isGameOver.
    ladder.OnTargetHit(static_cast<int>(thresholds.back()));  // one shot worth the three-star score
    ASSERT_TRUE(MConstants::isGameOver);
    // The screen appears some time after the level ends and has to settle before its reward and
    // meter are read.
    ASSERT_TRUE(game.RunUntil(
        [] { return GameOverMenuManager::instance && GameOverMenuManager::instance->settled(); }, 4.0f));
    GameOverMenuManager& screen = *GameOverMenuManager::instance;
    EXPECT_EQ(screen.reward, MConstants::GetLevelReward(1, 3));
    ScGoRewardHandler* meter = screen.ShownRewardMeter();
    ASSERT_NE(meter, nullptr);
    meter->OnNoThanks();
    // The win button turning active marks the end of the claim. The gold is compared after that,
    // since OnNoThanks need not finish within the call.
    ASSERT_TRUE(game.RunUntil([&] { return screen.winButton->activeSelf(); }, 4.0f));
    EXPECT_EQ(PlayerDataController::Instance->playerData.PlayerGold, goldBefore + screen.reward);
    // The star list counts from zero, so level 1 is kept in slot 0. Finishing level 1 with three
    // stars also opens level 2.
    EXPECT_EQ(PlayerDataController::Instance->playerData.StarsList[0], 3);
    EXPECT_EQ(PlayerDataController::Instance->playerData.LastUnlockedLevel, 2);
    // A second store loads the profile afresh, so this check fails if the gold was added in memory
    // but not saved.
    PlayerDataController* reread = testing::MakeProfileStore();
    reread->Load();
    EXPECT_EQ(reread->playerData.PlayerGold, goldBefore + screen.reward);
}

}  // namespace
}  // namespace stel

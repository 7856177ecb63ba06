// The match's adverts: the multiplied claim and the double rewards paid through a rewarded video
// watched to its end and refused for one closed early, the interstitial after the game-over screen,
// the one on leaving from the pause panel and the gameplay banner.
#include "ads/AdsManager.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "match_ui/GameOverMenuManager.h"
#include "match_ui/GameOverUIController.h"
#include "match_ui/HudMenuManager.h"
#include "match_ui/OfflineUIController.h"
#include "match_ui/PauseMenuManager.h"
#include "match_ui/ScGoRewardHandler.h"
#include "scenes/AdsBuilder.h"
#include "services/ads/AdNetwork.h"
#include "services/analytics/QuantaAnalyticsService.h"
#include "tests/match_ui/HudFixture.h"
#include "tests/support/TestProfile.h"

namespace stel {
namespace {

// Runs the match's advert hooks against a simulated ad network and judges them by the player's
// gold, the buttons left on screen and the format of the advert showing. SetUp builds the HUD
// first, then the adverts facade and a profile with 1000 gold, and waits until an advert is ready.
// Most tests then open the game-over screen through LadderWin, press a claim and let WatchAndClose
// play the video for a chosen time. Videos last 5 seconds here, so 5.1 seconds earns the reward
// and 2 seconds does not. The remaining tests cover interstitials, the app-open advert and the
// banner.
class AdvertHooksTest : public testing::HudTest {
protected:
    void SetUp() override {
        // Empty scenes under the names the match leaves for, so that a load started by a test has
        // somewhere to go.
        SceneManager::AddScene(MConstants::Env_1, [](Scene&) {});
        SceneManager::AddScene("UIScene", [](Scene&) {});
        HudTest::SetUp();
        AdsManager::Resetbool();
        network = &AdNetwork::Get();
        network->settings = AdNetworkSettings{};
        // Set before the facade is built. The tests' 5.1 and 2.0 second viewings are chosen around
        // this length.
        network->settings.videoSeconds = 5.0;
        AdsBuilder::CreatePersistent();
        store = testing::MakeProfileStore();
        store->playerData.PlayerGold = 1000;
        h.RunFor(2.5f);  // the ad network has started and filled its first adverts
        ASSERT_TRUE(AdsManager::instance->isAdReady());
    }

    // The result has to be in place before the menu is activated, because activation settles the
    // match from these values.
    void LadderWin(int level, int stars) {
        MConstants::CurrentLevelNumber = level;
        MConstants::isPlayerWin = true;
        hud.offlineUI->currentStars = stars;
        hud.offlineUI->currentScore = 30.0f;
        hud.gameOverMenu->SetActive(true);
        h.Frame();
    }
    // Needs an open game-over screen, since the shown meter is dereferenced without a check.
    ScGoRewardHandler& Meter() { return *hud.gameOver->ShownRewardMeter(); }
    // The advert on screen plays for seconds and is closed; then the claim has all the time it takes.
    void WatchAndClose(float seconds) {
        ASSERT_TRUE(network->showing());
        h.RunFor(seconds);
        network->CloseShowing();
        h.RunFor(5.0f);
    }
    int Gold() const { return store->playerData.PlayerGold; }

    AdNetwork* network = nullptr;
    PlayerDataController* store = nullptr;
};

TEST_F(AdvertHooksTest, ClaimMoreWatchedToItsEndPaysTheMultipleOnce) {
    LadderWin(7, 2);  // reward 300
    ScGoRewardHandler& meter = Meter();
    ASSERT_TRUE(meter.btnWatchVideo->activeSelf());
    meter.OnWatchVidoAd();
    const int total = meter.totalReward;
    // The multiple depends on where the sweep stood when the button was pressed, so the test takes
    // the meter's own total and only requires at least the plain 300.
    ASSERT_GE(total, 300);
    // The chosen slot bursts and the crosshair stands over it.
    const int slot = meter.aniamtionIndex;
    EXPECT_FALSE(meter.bottle[slot]->activeSelf());
    EXPECT_TRUE(meter.particleEffects[slot]->activeSelf());
    auto centreX = [](GameObject* obj) {
        return obj->GetComponent<RectTransform>()->GetWorldRect().center().x;
    };
    EXPECT_NEAR(centreX(meter.scopeTransform->gameObject()), centreX(meter.bottle[slot].get()), 0.01f);
    for (const auto& b : meter.rewardBtn)
        EXPECT_FALSE(b->interactable);
    meter.OnNoThanks();  // no plain claim beside the video
    WatchAndClose(5.1f);
    EXPECT_EQ(Gold(), 1000 + total);
    EXPECT_TRUE(hud.gameOver->winButton->activeSelf());
    EXPECT_EQ(hud.gameOver->totalAmountText->text, std::to_string(total));
    // Both claims are pressed again after payment, and the gold must stay at 1000 plus the one
    // total.
    meter.OnWatchVidoAd();
    meter.OnNoThanks();
    h.RunFor(10.0f);
    EXPECT_EQ(Gold(), 1000 + total);
}

// A lost level pays nothing, and nothing multiplied is still nothing: no video is offered for it.
TEST_F(AdvertHooksTest, ALostLevelOffersNoVideoForItsNothing) {
    MConstants::CurrentLevelNumber = 7;
    MConstants::isPlayerWin = false;
    hud.gameOverMenu->SetActive(true);
    h.Frame();
    ScGoRewardHandler& meter = Meter();
    EXPECT_EQ(meter.levelReward, 0);
    EXPECT_FALSE(meter.btnWatchVideo->activeSelf());
    EXPECT_FALSE(meter.videoOffer->activeSelf());
    ASSERT_TRUE(AdsManager::instance->isAdReady()) << "though a video is ready";
}

TEST_F(AdvertHooksTest, ClaimMoreClosedEarlyPaysNothingAndLeavesThePlainClaimAndTheWayOut) {
    LadderWin(7, 2);
    ScGoRewardHandler& meter = Meter();
    meter.OnWatchVidoAd();
    WatchAndClose(2.0f);
    EXPECT_EQ(Gold(), 1000);
    for (const auto& b : meter.rewardBtn)
        EXPECT_TRUE(b->interactable);
    // The plain claim was locked while the video played. Closing early has to unlock it, and it
    // then pays the unmultiplied 300 on top of 1000.
    meter.OnNoThanks();
    h.RunFor(3.5f);
    EXPECT_EQ(Gold(), 1300);
    EXPECT_TRUE(hud.gameOver->winButton->activeSelf());
}

TEST_F(AdvertHooksTest, WithAdvertsOffTheMeterOffersOnlyThePlainClaimAndTheDialogExplains) {
    // The mode is changed before the facade is rebuilt, and the old facade is destroyed at once so
    // that the new one does not meet a living instance.
    network->settings.mode = AdsMode::Off;
    GameObject* old = AdsManager::instance->gameObject();
    Object::DestroyImmediate(old);
    AdsBuilder::CreatePersistent();
    h.RunFor(3.0f);
    LadderWin(7, 2);
    ScGoRewardHandler& meter = Meter();
    EXPECT_FALSE(meter.btnWatchVideo->activeSelf());
    // Calls the handler directly although its button is hidden. It must open the dialog and leave
    // the buttons usable instead of locking them for a video that cannot come.
    meter.OnWatchVidoAd();
    h.Frame();
    EXPECT_TRUE(GameObject::Find("NoVideoPopUp(Clone)"));
    for (const auto& b : meter.rewardBtn)
        EXPECT_TRUE(b->interactable);
    meter.OnNoThanks();
    h.RunFor(3.5f);
    EXPECT_EQ(Gold(), 1300);
}

TEST_F(AdvertHooksTest, TheVersusDoubleRewardPaysOnceForAWatchedVideoAndNothingForAClosedOne) {
    // The two-shooter state must stand before LadderWin, which opens the screen and pays according
    // to it.
    MultiPlayerGame::isSinglePlayer = false;
    MConstants::CurrentGameMode = MConstants::GAME_MODES::MULTI_PLAYER;
    game->localPlayer = Shooter("Me", 40.0f, true, 0);
    game->OpponentPlayer = Shooter("Bot", 35.0f, false, 1);
    LadderWin(11, 0);  // pays 600 at once
    EXPECT_EQ(Gold(), 1600);
    GameOverUIController& winner = *hud.gameOver->winnerUiController;
    ASSERT_TRUE(winner.DoubleRewardButtonMulti->activeSelf());
    hud.gameOver->UnlockDoubleRewardMultiplayerButton();
    // Closed after 2 of 5 seconds: the gold stays at 1600 and the button remains, so the offer can
    // be taken again.
    WatchAndClose(2.0f);
    EXPECT_EQ(Gold(), 1600);
    EXPECT_TRUE(winner.DoubleRewardButtonMulti->activeSelf());
    h.RunFor(1.5f);  // the next video loads
    hud.gameOver->UnlockDoubleRewardMultiplayerButton();
    WatchAndClose(5.1f);
    // 1000 at the start, 600 for the win and 600 more for the watched video.
    EXPECT_EQ(Gold(), 2200);
    EXPECT_FALSE(winner.DoubleRewardButtonMulti->activeSelf());
}

TEST_F(AdvertHooksTest, TheLadderDoubleRewardIsFlagRoutedToTheHud) {
    LadderWin(7, 2);
    hud.gameOver->UnlockDoubleRewardButton();
    WatchAndClose(5.1f);
    // Only the video's 300 is added, as the plain claim was not pressed. The static flag must be
    // cleared afterwards, or it would still be set for the next rewarded video.
    EXPECT_EQ(Gold(), 1300);
    EXPECT_FALSE(AdsManager::DoubleReward);
}

TEST_F(AdvertHooksTest, AnInterstitialFollowsTheGameOverScreenBehindItsCover) {
    LadderWin(7, 2);
    // Checks either side of the 1.5 second mark: no cover just before it, the cover alone just
    // after it, and half a second later the advert in the cover's place.
    h.RunFor(1.45f);
    EXPECT_FALSE(hud.gameOver->ViewAdvertisment->activeSelf());
    h.RunFor(0.1f);
    EXPECT_TRUE(hud.gameOver->ViewAdvertisment->activeSelf());
    EXPECT_FALSE(network->showing());
    h.RunFor(0.5f);
    EXPECT_FALSE(hud.gameOver->ViewAdvertisment->activeSelf());
    ASSERT_TRUE(network->showing());
    EXPECT_EQ(network->showing()->format, AdFormat::Interstitial);
}

TEST_F(AdvertHooksTest, LeavingFromThePauseShowsAnInterstitialAndAsksForAnotherOnModeSelection) {
    auto* pause = GameObject::Create("PauseMenu")->AddComponent<PauseMenuManager>();
    // Called without a game-over screen, so the interstitial can only come from the pause panel.
    // The flag checked below carries the request for a second advert into the menus.
    pause->Continue();
    ASSERT_TRUE(network->showing());
    EXPECT_EQ(network->showing()->format, AdFormat::Interstitial);
    EXPECT_TRUE(MConstants::isToShowAd);
}

TEST_F(AdvertHooksTest, ComingBackFromTheBackgroundShowsTheAppOpenAdvert) {
    // A resume with no pause before it must not count as a return. Only the pause and resume pair
    // further down may bring the advert.
    Engine::Get().ApplicationPause(false);  // a window restored without having gone away
    h.RunFor(0.1f);
    EXPECT_FALSE(network->showing());
    Engine::Get().ApplicationPause(true);
    h.RunFor(0.1f);
    EXPECT_FALSE(network->showing());
    EXPECT_TRUE(h.log.Contains("App State is Background"));
    Engine::Get().ApplicationPause(false);
    h.RunFor(0.1f);
    ASSERT_TRUE(network->showing());
    EXPECT_EQ(network->showing()->format, AdFormat::AppOpen);
}

TEST_F(AdvertHooksTest, TheHudShowsTheGameplayBanner) {
    // The fixture drew the HUD before the facade existed, so its first activation could not ask
    // for a banner.
    EXPECT_FALSE(AdsManager::instance->mediation->bannerShown());
    hud.hud->gameObject()->SetActive(false);  // the HUD drawn again, now with the facade there
    hud.hud->gameObject()->SetActive(true);
    h.RunFor(1.5f);
    EXPECT_TRUE(AdsManager::instance->mediation->bannerShown());
    EXPECT_TRUE(MConstants::isGamePlay);
}

}  // namespace
}  // namespace stel

// The ad facade: placements guarded by readiness, the reward hand-over by callback or by flagged
// kind, one answer per video, the no-video dialog and the foreground app-open advert.
#include "ads/AdOverlay.h"
#include "ads/NoVideoAlertDialogManager.h"
#include "tests/ads/AdsFixture.h"

namespace stel {
namespace {

using Mode = MConstants::GAME_MODES;

// The fixture's constructor resets the network settings and the static flags before each test, so
// a reward flag that one test leaves set does not reach the next.
class AdsManagerTest : public testing::AdsFixture {};

TEST_F(AdsManagerTest, ACallbackRequestWithNoVideoHearsFalseBeforeItReturnsAndLeavesNothingPending) {
    // Two ways to have no video: with On no time has run, so the one-second load cannot have
    // finished; with Off, five seconds of waiting must still bring none.
    for (AdsMode mode : {AdsMode::On, AdsMode::Off}) {
        network.settings.mode = mode;
        AdsManager& facade = Facade();  // nothing has loaded yet
        if (mode == AdsMode::Off) h.RunFor(5.0f);
        std::vector<bool> heard;
        facade.ShowRewardBasedVideoRewardMetter([&heard](bool ok) { heard.push_back(ok); });
        // No frame runs between the request and this check, so the answer has to come from inside
        // the call itself.
        EXPECT_EQ(heard, std::vector<bool>{false});
        EXPECT_FALSE(facade.rewardCallBack);
        // Removed at once, so the second pass builds its facade without the first one still
        // present.
        Object::DestroyImmediate(facade.gameObject());
    }
}

TEST_F(AdsManagerTest, ACallbackVideoPaysOnlyWhenWatchedToItsEnd) {
    ReadyFacade();
    // The fixture's video lasts 5 seconds: 5.1 is just past its end and pays, while the 3 seconds
    // below stop short of it.
    EXPECT_EQ(WatchCallbackVideo(5.1f), std::vector<bool>{true});
    h.RunFor(1.0f);  // the next video loads
    EXPECT_EQ(WatchCallbackVideo(3.0f), std::vector<bool>{false});
    // A callback takes the place of the reward routes, so even the video that paid adds nothing
    // here.
    EXPECT_TRUE(granted.empty());
}

// The watched hook counts both kinds of request: the callback video brings it to 1, the
// flag-routed one to 2, and the video closed at 3 seconds leaves it there.
TEST_F(AdsManagerTest, EveryVideoWatchedToItsEndIsToldOnceWhoeverAskedForIt) {
    AdsManager& facade = ReadyFacade();
    int watched = 0;
    facade.rewardRoutes.watched = [&watched] { ++watched; };
    WatchCallbackVideo(5.1f);
    h.RunFor(1.0f);
    AdsManager::DoubleReward = true;
    facade.ShowRewardedAdd();
    PlayAndClose(5.1f);
    EXPECT_EQ(watched, 2);
    h.RunFor(1.0f);
    WatchCallbackVideo(3.0f);  // closed early
    EXPECT_EQ(watched, 2);
}

TEST_F(AdsManagerTest, ASecondRequestWhileAVideoIsOnScreenIsRefusedAndTheFirstStillHearsBack) {
    AdsManager& facade = ReadyFacade();
    auto first = std::make_shared<std::vector<bool>>();
    facade.ShowRewardBasedVideo([first](bool ok) { first->push_back(ok); });
    std::vector<bool> second;
    facade.ShowRewardBasedVideo([&second](bool ok) { second.push_back(ok); });
    AdsManager::Resetbool();
    AdsManager::DoubleReward = true;
    facade.ShowRewardedAdd();  // a flag-routed request does not take the first's place either
    // The refused callback has already heard false while the first video is still playing; its
    // answer does not wait for that video to close.
    EXPECT_EQ(second, std::vector<bool>{false});
    PlayAndClose(5.1f);
    EXPECT_EQ(*first, std::vector<bool>{true});
    EXPECT_TRUE(granted.empty());
    // The flag still being set, with nothing granted, shows that the refused request used up no
    // reward and that the first video's end went to its callback alone.
    EXPECT_TRUE(AdsManager::DoubleReward);
}

// With two kinds set, the double reward comes before the level unlock. One video pays for one
// kind, so the unlock flag has to stay set.
TEST_F(AdsManagerTest, AFlagRoutedSuccessGrantsTheFirstKindSetAndClearsOnlyThatFlag) {
    AdsManager& facade = ReadyFacade();
    AdsManager::DoubleReward = true;
    AdsManager::isUnLockLevel = true;
    facade.ShowRewardedAdd();
    PlayAndClose(5.1f);
    EXPECT_EQ(granted, std::vector<std::string>{"double"});
    EXPECT_FALSE(AdsManager::DoubleReward);
    EXPECT_TRUE(AdsManager::isUnLockLevel);
}

TEST_F(AdsManagerTest, EachRewardKindLandsOnItsRoute) {
    // The flag is a pointer to the facade's static, so one loop can set it before the video and
    // check afterwards that it was cleared.
    struct Case {
        bool* flag;
        Mode mode;
        const char* route;
    };
    // The mode matters for the level unlock: SINGLE_PLAYER and BOTTLE lead to the ladder,
    // MULTI_PLAYER to the bot match. The nitro flag shares the congrats route with a video that
    // has no kind set.
    const Case cases[] = {
        {&AdsManager::isAddNitros, Mode::SINGLE_PLAYER, "congrats"},
        {&AdsManager::DoubleRewardMultiplayer, Mode::MULTI_PLAYER, "double multiplayer"},
        {&AdsManager::isUnLockLevel, Mode::SINGLE_PLAYER, "unlock ladder"},
        {&AdsManager::isUnLockLevel, Mode::BOTTLE, "unlock ladder"},
        {&AdsManager::isUnLockLevel, Mode::MULTI_PLAYER, "unlock bot match"},
        {nullptr, Mode::SINGLE_PLAYER, "congrats"},  // no kind set: the generic reward
    };
    AdsManager& facade = ReadyFacade();
    for (const Case& c : cases) {
        h.RunFor(1.1f);  // the next video loads
        // Emptied for each case, so the comparison below sees only what this video granted and
        // would also catch a second grant.
        granted.clear();
        AdsManager::Resetbool();
        if (c.flag) *c.flag = true;
        MConstants::CurrentGameMode = c.mode;
        facade.ShowRewardedAdd();
        PlayAndClose(5.1f);
        EXPECT_EQ(granted, std::vector<std::string>{c.route}) << c.route;
        if (c.flag) {
            EXPECT_FALSE(*c.flag) << c.route;
        }
    }
}

// Four of the five seconds are not enough. The flag is cleared by a grant, not by the attempt, so
// it outlives a video closed early.
TEST_F(AdsManagerTest, AVideoClosedEarlyGrantsNothingAndLeavesTheFlagSet) {
    AdsManager& facade = ReadyFacade();
    AdsManager::DoubleReward = true;
    facade.ShowRewardedAdd();
    PlayAndClose(4.0f);
    EXPECT_TRUE(granted.empty());
    EXPECT_TRUE(AdsManager::DoubleReward);
}

TEST_F(AdsManagerTest, WithNoVideoAFlagRoutedRequestShowsACopyOfTheDialogThatItsOkDestroys) {
    AdsManager& facade = Facade();
    GameObject* dialog = GameObject::Create("NoVideoPopUp");
    dialog->AddComponent<NoVideoAlertDialogManager>();
    dialog->SetActive(false);
    facade.noVideoPopUp = dialog;
    // The second pass shows that OK destroyed only the copy: the template must survive to be
    // copied again.
    for (int i = 0; i < 2; ++i) {
        facade.ShowRewardedAdd();
        h.Frame();
        GameObject* shown = GameObject::Find("NoVideoPopUp(Clone)");
        ASSERT_TRUE(shown) << "request " << i;
        ASSERT_NE(shown, dialog);
        shown->GetComponent<NoVideoAlertDialogManager>()->OK();
        h.Frame();
        EXPECT_FALSE(GameObject::Find("NoVideoPopUp(Clone)")) << "request " << i;
    }
    // The template itself stays inactive; only its copies are shown.
    EXPECT_FALSE(dialog->activeSelf());
}

TEST_F(AdsManagerTest, TheForegroundShowsAnAppOpenAdvertOnlyWhenOneIsReady) {
    AdsManager& facade = Facade();
    network.RaiseAppState(AppState::Foreground);  // nothing loaded yet
    h.RunFor(0.1f);
    EXPECT_TRUE(h.log.Contains("App State is Foreground"));
    EXPECT_FALSE(network.showing());
    h.RunFor(2.2f);
    // An advert is ready by now, so nothing showing here proves that going to the background does
    // not trigger it.
    network.RaiseAppState(AppState::Background);
    h.RunFor(0.1f);
    EXPECT_FALSE(network.showing());
    network.RaiseAppState(AppState::Foreground);
    h.RunFor(0.1f);
    ASSERT_TRUE(network.showing());
    EXPECT_EQ(network.showing()->format, AdFormat::AppOpen);
    (void)facade;
}

// The argument tells the two callers apart: true is the loading screen, which accepts an
// interstitial instead, and false is the return to the foreground, which shows an app-open advert
// or nothing.
TEST_F(AdsManagerTest, TheLoadingAppOpenFallsBackToAnInterstitialButTheForegroundOneDoesNot) {
    network.settings.fillRate = 1.0;
    AdsManager& facade = ReadyFacade();
    facade.ShowAppOpen(false);  // uses up the app-open advert
    network.CloseShowing();
    // One frame is far shorter than the one-second load, so no new app-open advert can be ready
    // for the next two calls, while the interstitial loaded earlier still is.
    h.Frame();
    facade.ShowAppOpen(false);
    EXPECT_FALSE(network.showing());
    facade.ShowAppOpen(true);
    ASSERT_TRUE(network.showing());
    EXPECT_EQ(network.showing()->format, AdFormat::Interstitial);
}

// The countdown on an advert's card is true: an interstitial's reaches nothing as it closes on its own,
// a rewarded one's as it pays.
TEST_F(AdsManagerTest, TheAdvertCardsCountdownEndsWhenItsAdvertDoes) {
    network.settings.autoCloseSeconds = 5.0;
    AdsManager& facade = ReadyFacade();
    facade.ShowPlacementAd();
    ASSERT_TRUE(network.showing());
    // The interstitial's 3 seconds plus the 5 until it closes itself make 8. After 7.1 seconds 0.9
    // remain and show as 1, so the count rounds up; one more second passes 8 and the advert is
    // gone.
    EXPECT_EQ(AdOverlay::CountdownText(*network.showing()), "Ends in 8");
    h.RunFor(7.1f);
    ASSERT_TRUE(network.showing());
    EXPECT_EQ(AdOverlay::CountdownText(*network.showing()), "Ends in 1");
    h.RunFor(1.0f);
    EXPECT_FALSE(network.showing()) << "it closed as its countdown ran out";

    facade.ShowRewardBasedVideo([](bool) {});
    ASSERT_TRUE(network.showing());
    // A rewarded video counts only its own 5 seconds, without the auto-close time. At 5.1 it has
    // paid but is still on screen, which the next check relies on when it dereferences showing().
    EXPECT_EQ(AdOverlay::CountdownText(*network.showing()), "Reward in 5");
    h.RunFor(5.1f);
    EXPECT_EQ(AdOverlay::CountdownText(*network.showing()), "Reward earned");
}

// Only RemoveBanner hides the banner. Passing true afterwards brings it back without a new
// request.
TEST_F(AdsManagerTest, SetPositionFalseNeverHidesTheBanner) {
    AdsManager& facade = ReadyFacade();
    facade.RequestBanner();
    h.RunFor(1.1f);
    ASSERT_TRUE(facade.mediation->bannerShown());
    facade.setPosition(false);
    EXPECT_TRUE(facade.mediation->bannerShown());
    facade.RemoveBanner();
    EXPECT_FALSE(facade.mediation->bannerShown());
    facade.setPosition(true);
    EXPECT_TRUE(facade.mediation->bannerShown());
}

}  // namespace
}  // namespace stel

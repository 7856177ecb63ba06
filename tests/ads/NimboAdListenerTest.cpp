// The in-house plugin: the first load, timed retries of failed loads, one outcome per rewarded advert
// handed to the facade 0.5 s after its close, the pause state's alternation, and a start-up with no
// adapter ready.
#include "services/ads/FullScreenAd.h"
#include "tests/ads/AdsFixture.h"

namespace stel {
namespace {

class NimboAdListenerTest : public testing::AdsFixture {
protected:
    // The plugin with its adverts loaded, and the facade's callback listening to its outcomes.
    void StartedPlugin() {
        Facade();
        Plugin();
        h.RunFor(3.0f);  // the start-up 0.15 s in, the network's answer, then the first load
        // The list is created after the start-up, so only outcomes from the test's own adverts can
        // reach it.
        outcomes = std::make_shared<std::vector<bool>>();
        Listen();
    }
    // The callback keeps its own shared pointer to the list, taken at this moment, so outcomes
    // must already be set: a null pointer captured here would be dereferenced on the first
    // outcome.
    void Listen() {
        ads->rewardCallBack = [o = outcomes](bool ok) { o->push_back(ok); };
    }
    std::shared_ptr<std::vector<bool>> outcomes;
};

TEST_F(NimboAdListenerTest, TheFirstLoadLoadsEveryKind) {
    StartedPlugin();
    EXPECT_TRUE(listener->IsStaticAdAvailAble());
    EXPECT_TRUE(listener->IsVideoAdAvailAble());
    EXPECT_TRUE(listener->isRewardedAdReady());
    EXPECT_TRUE(listener->isRewardedInterstitialAdReady());
    EXPECT_TRUE(listener->isbannerLoaded);
    EXPECT_TRUE(MConstants::ISNATIVE_AD_LOADED);
    EXPECT_TRUE(h.log.Contains("Adapter: HouseAds  ready."));
    EXPECT_EQ(h.log.Count("------Nimbo Initialized Successful------"), 1);
}

// The request fails within 1.1 s. At 30.9 s no retry has been logged, at 31.2 s there is one. The
// next 200 s leave room for six waits of 30 s, yet the retries stop at 3, which together with the
// first request makes 4 failures.
TEST_F(NimboAdListenerTest, AFailedStaticInterstitialIsRetriedEvery30sAtMostThreeTimes) {
    StartedPlugin();
    network.settings.loadError = AdErrorCode::NoFill;
    h.log.Clear();
    listener->RequestStaticInterstitial();
    h.RunFor(1.1f);  // failed
    ASSERT_TRUE(listener->isLoadStaticAd);
    h.RunFor(29.8f);
    EXPECT_EQ(h.log.Count("Loading Static Ad After Wait "), 0);
    h.RunFor(0.3f);
    EXPECT_EQ(h.log.Count("Loading Static Ad After Wait "), 1);
    h.RunFor(200.0f);
    EXPECT_EQ(h.log.Count("Loading Static Ad After Wait "), 3);
    EXPECT_EQ(h.log.Count("StaticAdFailedToLoad "), 4);
    // The network would now deliver, but no retry is left to ask it: 100 s later there is still no
    // advert and the try count stands at 3.
    network.settings.loadError.reset();
    h.RunFor(100.0f);
    EXPECT_FALSE(listener->IsStaticAdAvailAble());  // the fourth failure is final for the run
    EXPECT_EQ(listener->staticTryCount, 3);
}

TEST_F(NimboAdListenerTest, TwoKindsFailingTogetherAreRetriedOnConsecutiveFramesStaticFirst) {
    StartedPlugin();
    network.settings.loadError = AdErrorCode::NetworkError;
    listener->RequestStaticInterstitial();
    listener->RequestVideoInterstitial();
    h.RunFor(1.1f);
    // Both requests have failed by now. The error is lifted so that the retries can succeed, and
    // the log is cleared so that only retries from here on are seen.
    network.settings.loadError.reset();
    h.log.Clear();
    // The run stops on the frame that logs the static retry. The video retry must be missing on
    // that frame and present on the next, which shows one retry per frame.
    ASSERT_TRUE(h.RunUntil([this] { return h.log.Contains("Loading Static Ad After Wait "); }, 40.0f));
    EXPECT_FALSE(h.log.Contains("Loading Interstitial Ad After Wait "));
    h.Frame();
    EXPECT_TRUE(h.log.Contains("Loading Interstitial Ad After Wait "));
}

TEST_F(NimboAdListenerTest, ARewardedVideoClosedEarlyReportsFailureHalfASecondAfterTheClose) {
    StartedPlugin();
    listener->ShowRewardedAd();
    // Two seconds are too short to earn the reward. After the close the list is empty at 0.4 s and
    // holds one failure at 0.6 s, which brackets the half-second wait.
    h.RunFor(2.0f);
    network.CloseShowing();
    h.RunFor(0.4f);
    EXPECT_TRUE(outcomes->empty());
    h.RunFor(0.2f);
    EXPECT_EQ(*outcomes, std::vector<bool>{false});
}

TEST_F(NimboAdListenerTest, ARewardJustBeforeTheCloseReportsOnlySuccess) {
    StartedPlugin();
    listener->ShowRewardedAd();
    // At 5.02 s the reward has only just been earned when the advert closes. The 2 s that follow
    // cover the check half a second after the close, so a single true means that this check added
    // no failure.
    h.RunFor(5.02f);
    network.CloseShowing();
    h.RunFor(2.0f);
    EXPECT_EQ(*outcomes, std::vector<bool>{true});
    EXPECT_FALSE(AdConstants::sawCompleteRewardedAd);  // cleared by the close check
}

TEST_F(NimboAdListenerTest, ARewardArrivingAfterTheFailureWasReportedPaysNothing) {
    StartedPlugin();
    // A reward held back by 1 s arrives after the close check, which runs 0.5 s after the close
    // and has by then settled on failure. The 3 s run below covers both moments.
    network.settings.rewardDelaySeconds = 1.0;
    ads->rewardCallBack = nullptr;  // flag-routed: a stray success would open the generic reward
    listener->ShowRewardedAd();
    h.RunFor(5.02f);
    network.CloseShowing();
    h.RunFor(3.0f);
    EXPECT_TRUE(granted.empty());
}

TEST_F(NimboAdListenerTest, TheRewardedInterstitialAnswersOnceEitherWay) {
    StartedPlugin();
    listener->ShowRewardedInterstialAd();
    PlayAndClose(5.1f);
    EXPECT_EQ(*outcomes, std::vector<bool>{true});
    h.RunFor(1.1f);  // reloaded after the close
    // The callback is installed again for the second advert, and the list is cleared so that it
    // holds that advert's outcome alone.
    Listen();
    outcomes->clear();
    listener->ShowRewardedInterstialAd();
    PlayAndClose(1.0f);
    EXPECT_EQ(*outcomes, std::vector<bool>{false});
}

TEST_F(NimboAdListenerTest, ShownAdvertsAreReloadedWhileTheCheckReportsANetwork) {
    StartedPlugin();
    // Inside the loop, network is the flag given to the check and hides the fixture's member of
    // that name. True has to come first: its reload supplies the advert that the second round
    // shows and then does not get back.
    for (bool network : {true, false}) {
        check->isInternetAvailable = network;
        listener->ShowStaticAd();
        PlayAndClose(3.5f);
        h.RunFor(1.1f);
        EXPECT_EQ(listener->IsStaticAdAvailAble(), network);
    }
}

TEST_F(NimboAdListenerTest, ThePauseStateAlternatesStaticAndVideoInterstitials) {
    StartedPlugin();
    const bool staticShown[] = {true, false, true};
    for (int i = 0; i < 3; ++i) {
        const bool staticBefore = listener->IsStaticAdAvailAble(),
                   videoBefore = listener->IsVideoAdAvailAble();
        // Both kinds must be ready before each pause. Which one was shown is read from the kind
        // that is no longer available afterwards, and that says nothing if one was missing from
        // the start.
        ASSERT_TRUE(staticBefore && videoBefore) << i;
        controller->ShowFullScreenAd(AdConstants::States::OnPause);
        ASSERT_TRUE(network.showing()) << i;
        EXPECT_EQ(!listener->IsStaticAdAvailAble(), staticShown[i]) << i;
        EXPECT_EQ(!listener->IsVideoAdAvailAble(), !staticShown[i]) << i;
        PlayAndClose(3.5f);
        // Leaves time for the shown advert to be reloaded, so that the next round again starts
        // with both kinds.
        h.RunFor(1.1f);
    }
    EXPECT_EQ(controller->staticAdCount, 4);
}

TEST_F(NimboAdListenerTest, WithNoAdapterReadyAtStartUpNothingIsEverLoaded) {
    network.settings.mode = AdsMode::Off;
    Facade();
    Plugin();
    // 120 s span several of the 30 s retry waits, so the missing views are not merely late. Asking
    // for a rewarded advert in this state still gets an answer, the "no video" outcome.
    h.RunFor(120.0f);
    EXPECT_TRUE(h.log.Contains("Adapter: HouseAds not ready."));
    EXPECT_FALSE(h.log.Contains("------Nimbo Initialized Successful------"));
    EXPECT_FALSE(listener->bannerView);
    EXPECT_FALSE(listener->interstitialStatic || listener->rewardBasedVideo);
    listener->ShowRewardedAd();
    EXPECT_EQ(granted, std::vector<std::string>{"no video"});
}

TEST_F(NimboAdListenerTest, NoRewardOnTheDispatcherCallsItsListeners) {
    StartedPlugin();
    int heard = 0;
    // The listener refers to a local variable, so the dispatcher may call it only while this test
    // body is running.
    controller->noVideoListeners.push_back([&heard] { ++heard; });
    controller->NoRewardedAdAvailable();
    EXPECT_EQ(heard, 1);
}

}  // namespace
}  // namespace stel

// The simulated ad network: loads in game time, fills and failures by its settings, callbacks on its
// own thread, and the advert on screen with its countdown, reward and close.
#include <atomic>
#include <optional>
#include <thread>

#include <gtest/gtest.h>

#include "services/ads/AdNetwork.h"
#include "services/ads/BannerView.h"
#include "services/ads/FullScreenAd.h"
#include "tests/support/Harness.h"

namespace stel {
namespace {

// Exercises the simulated network directly: load an advert, run game time past the latency, show
// it, then count the events it raises. Every test starts from default settings with a latency of 1
// s, and time moves only through the harness. Results and event counts live in shared objects
// captured by the callbacks, because these run on another thread and may outlast the call that set
// them up. Event handlers are attached with Watch() before Show(), so that the opening is counted
// as well.
class AdNetworkTest : public ::testing::Test {
protected:
    AdNetworkTest() : network(AdNetwork::Get()) {
        network.settings = AdNetworkSettings{};
        network.settings.loadLatencySeconds = 1.0;
    }

    // The done flag separates a load that has not answered yet from one that answered with an
    // error, since the advert is null in both.
    struct Loaded {
        std::shared_ptr<FullScreenAd> ad;
        std::optional<AdError> error;
        std::thread::id thread;
        bool done = false;
    };
    // Loads one advert; the result is written on the SDK's thread and read after the frame has ended.
    std::shared_ptr<Loaded> Load(AdFormat format) {
        auto result = std::make_shared<Loaded>();
        FullScreenAd::Load(format, "unit", {},
                           [result](std::shared_ptr<FullScreenAd> ad, std::optional<AdError> e) {
                               result->ad = std::move(ad);
                               result->error = e;
                               result->thread = std::this_thread::get_id();
                               result->done = true;
                           });
        return result;
    }
    std::shared_ptr<FullScreenAd> LoadedAd(AdFormat format) {
        auto loaded = Load(format);
        // 1.1 s covers the 1 s latency. A load that failed gives back null, so a caller whose
        // settings may prevent a fill has to check.
        h.RunFor(1.1f);
        return loaded->ad;
    }

    testing::Harness h;
    AdNetwork& network;
};

TEST_F(AdNetworkTest, ALoadAnswersOnTheSdkThreadOnceItsLatencyHasPassed) {
    auto loaded = Load(AdFormat::Interstitial);
    // 0.9 s is just short of the latency, and the next 0.2 s make 1.1 s, so the answer must fall
    // between the two checks.
    h.RunFor(0.9f);
    EXPECT_FALSE(loaded->done);
    h.RunFor(0.2f);
    ASSERT_TRUE(loaded->done);
    ASSERT_TRUE(loaded->ad);
    EXPECT_TRUE(loaded->ad->CanShowAd());
    EXPECT_NE(loaded->thread, std::this_thread::get_id());
}

TEST_F(AdNetworkTest, SettingsDecideWhetherALoadFills) {
    struct Case {
        const char* name;
        AdsMode mode;
        double fillRate;
        std::optional<AdErrorCode> loadError;
        // Empty means the load should fill; otherwise it is the error code the load should report.
        std::optional<AdErrorCode> expected;
    };
    const Case cases[] = {
        {"filled", AdsMode::On, 1.0, std::nullopt, std::nullopt},
        {"never filled", AdsMode::On, 0.0, std::nullopt, AdErrorCode::NoFill},
        {"network down", AdsMode::On, 1.0, AdErrorCode::NetworkError, AdErrorCode::NetworkError},
        {"adverts off", AdsMode::Off, 1.0, std::nullopt, AdErrorCode::InternalError},
        {"test mode fills whatever the rate", AdsMode::Test, 0.0, AdErrorCode::NoFill, std::nullopt},
    };
    for (const Case& c : cases) {
        // The settings are changed before each load starts, and the load is run to its end before
        // the next case changes them again.
        network.settings.mode = c.mode;
        network.settings.fillRate = c.fillRate;
        network.settings.loadError = c.loadError;
        auto loaded = Load(AdFormat::Rewarded);
        h.RunFor(1.1f);
        ASSERT_TRUE(loaded->done) << c.name;
        // An answer carries either an advert or an error: the advert must be missing exactly when
        // an error is expected.
        EXPECT_EQ(loaded->ad == nullptr, c.expected.has_value()) << c.name;
        // Reduces the optional error to an optional code, so success and failure go through one
        // comparison.
        EXPECT_EQ(loaded->error ? std::optional(loaded->error->code) : std::nullopt, c.expected) << c.name;
    }
}

TEST_F(AdNetworkTest, StartUpReportsTheHouseAdapterReadyUnlessAdvertsAreOff) {
    for (AdsMode mode : {AdsMode::On, AdsMode::Off}) {
        network.settings.mode = mode;
        auto status = std::make_shared<InitializationStatus>();
        network.Initialize([status](const InitializationStatus& s) { *status = s; });
        h.RunFor(1.1f);
        // The adapter is listed in both modes; with adverts off its entry is present but not
        // ready.
        ASSERT_EQ(status->count(AdNetwork::kAdapterName), 1u);
        EXPECT_EQ(status->at(AdNetwork::kAdapterName).ready, mode == AdsMode::On);
    }
}

struct Events {
    // Atomic because the callbacks count on the network's thread while the test reads on its own.
    std::atomic<int> opened = 0, rewarded = 0, closed = 0, failed = 0;
};

// Rewards are not hooked up here, as the reward callback is passed to Show() instead.
std::shared_ptr<Events> Watch(FullScreenAd& ad) {
    auto events = std::make_shared<Events>();
    ad.OnAdFullScreenContentOpened = [events] { ++events->opened; };
    ad.OnAdFullScreenContentClosed = [events] { ++events->closed; };
    ad.OnAdFullScreenContentFailed = [events](const AdError&) { ++events->failed; };
    return events;
}

TEST_F(AdNetworkTest, ARewardedAdvertPaysOnlyWhenItsCountdownEnds) {
    network.settings.videoSeconds = 5.0;
    // Keeps the advert from closing itself during the test: it would close at 5 + 10 = 15 s, well
    // after the 5.1 s of the longer run.
    network.settings.autoCloseSeconds = 10.0;
    for (bool watchedToTheEnd : {true, false}) {
        auto ad = LoadedAd(AdFormat::Rewarded);
        ASSERT_TRUE(ad);
        auto events = Watch(*ad);
        ad->Show([events](Reward) { ++events->rewarded; });
        // 5.1 s passes the end of the 5 s countdown and 4.5 s stops short of it, so only the first
        // run earns the reward.
        h.RunFor(watchedToTheEnd ? 5.1f : 4.5f);
        ASSERT_TRUE(network.showing());
        EXPECT_EQ(network.showing()->rewardEarned(), watchedToTheEnd);
        network.CloseShowing();
        // The counts are read with no further frame, so the callbacks still waiting have to be
        // delivered here.
        network.Flush();
        EXPECT_EQ(events->opened, 1);
        EXPECT_EQ(events->rewarded, watchedToTheEnd ? 1 : 0);
        EXPECT_EQ(events->closed, 1);
        // An advert can be shown once, whether or not it was watched to the end.
        EXPECT_FALSE(ad->CanShowAd());
    }
}

TEST_F(AdNetworkTest, AnUnattendedAdvertClosesItselfInGameTime) {
    network.settings.interstitialSeconds = 3.0;
    network.settings.autoCloseSeconds = 2.0;
    auto ad = LoadedAd(AdFormat::Interstitial);
    auto events = Watch(*ad);
    ad->Show();
    // The automatic close is counted from the end of the countdown: 3 + 2 = 5 s. At 4.9 s the
    // advert is still up, and at 5.1 s it is gone.
    h.RunFor(4.9f);
    EXPECT_TRUE(network.showing());
    h.RunFor(0.2f);
    EXPECT_FALSE(network.showing());
    EXPECT_EQ(events->closed, 1);
}

TEST_F(AdNetworkTest, AShowThatCannotBePresentedFailsAndShowsNothing) {
    auto first = LoadedAd(AdFormat::Interstitial);
    // Both are loaded before either is shown, so the second can fail only because the screen is
    // taken.
    auto second = LoadedAd(AdFormat::Interstitial);
    auto firstEvents = Watch(*first), secondEvents = Watch(*second);
    first->Show();
    second->Show();  // another advert is on screen
    network.Flush();
    EXPECT_EQ(secondEvents->failed, 1);
    EXPECT_EQ(secondEvents->opened, 0);
    // Frees the screen, so that the third advert's failure comes from failToShow and not from the
    // first advert.
    network.CloseShowing();

    // Affects showing only: the load that follows still has to deliver an advert.
    network.settings.failToShow = true;
    auto third = LoadedAd(AdFormat::Rewarded);
    auto thirdEvents = Watch(*third);
    third->Show();
    network.Flush();
    EXPECT_EQ(thirdEvents->failed, 1);
    EXPECT_FALSE(network.showing());
}

TEST_F(AdNetworkTest, ABannerDestroyedWhileLoadingRaisesNothing) {
    auto view = BannerView::Create("banner", AdSize::Banner(), AdPosition::Bottom);
    std::atomic<int> loaded = 0;
    view->OnBannerAdLoaded = [&loaded] { ++loaded; };
    view->LoadAd({});
    // Half the latency, so the banner is destroyed in mid-load. The following 1 s takes the total
    // to 1.5 s, past the moment when the load would have answered.
    h.RunFor(0.5f);
    view->Destroy();
    h.RunFor(1.0f);
    EXPECT_EQ(loaded, 0);
    EXPECT_TRUE(network.ShownBanners().empty());
}

}  // namespace
}  // namespace stel

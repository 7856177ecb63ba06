// The mediation wrapper: one advert of each kind kept loaded, one answer per rewarded video, reloads
// after a show and retries after a failed load.
#include <vector>

#include <gtest/gtest.h>

#include "services/ads/AdMediation.h"
#include "services/ads/AdNetwork.h"
#include "tests/support/Harness.h"

namespace stel {
namespace {

// Drives the mediation wrapper against the simulated ad network, with game time moved on by the
// harness. The network comes from AdNetwork::Get() and is not owned here, so the constructor puts
// its settings back to defaults before choosing short, known times. Started() builds the wrapper
// and runs the start-up and first loads. Settings that should affect those loads, such as an error
// or adverts off, must therefore be set before it is called.
class AdMediationTest : public ::testing::Test {
protected:
    AdMediationTest() : network(AdNetwork::Get()) {
        network.settings = AdNetworkSettings{};
        network.settings.loadLatencySeconds = 1.0;
        network.settings.videoSeconds = 5.0;
        config.interstitialUnit = "interstitial";
        config.rewardedUnit = "rewarded";
        config.appOpenUnit = "app-open";
    }
    AdMediation& Started() {
        mediation = std::make_unique<AdMediation>(config);
        mediation->Initialize({});
        // With a latency of 1 s, about 1 s goes on the start-up and 1 s on the loads; the other
        // 0.2 s is margin.
        h.RunFor(2.2f);  // the start-up, then the first loads
        return *mediation;
    }
    // Shows the rewarded video, lets it run for seconds, closes it; the answers it got.
    std::vector<bool> WatchFor(float seconds) {
        // The callback shares ownership of the vector, so an answer that came after this method
        // returned would still have somewhere to go.
        auto answers = std::make_shared<std::vector<bool>>();
        mediation->ShowRewardedVideo([answers](bool ok) { answers->push_back(ok); });
        h.RunFor(seconds);
        network.CloseShowing();
        // The answer follows the close, so a little more time runs before the list is copied out.
        h.RunFor(0.1f);
        return *answers;
    }

    testing::Harness h;
    AdNetwork& network;
    AdMediationConfig config;
    std::unique_ptr<AdMediation> mediation;
};

TEST_F(AdMediationTest, ARewardedVideoAnswersOnceAtItsCloseAndTheNextOneLoads) {
    AdMediation& ads = Started();
    ASSERT_TRUE(ads.IsRewardVideoAvailable());
    EXPECT_EQ(WatchFor(5.1f), std::vector<bool>{true});
    // Only 0.1 s has passed since the close, less than the 1 s a load takes. The next 1.1 s bring
    // it to 1.2 s and the new video is ready.
    EXPECT_FALSE(ads.IsRewardVideoAvailable());
    h.RunFor(1.1f);
    ASSERT_TRUE(ads.IsRewardVideoAvailable());
    EXPECT_EQ(WatchFor(2.0f), std::vector<bool>{false});  // closed early
}

TEST_F(AdMediationTest, ARequestWithNoVideoOrWhileOneIsOnScreenIsAnsweredFalseAtOnce) {
    AdMediation& ads = Started();
    auto first = std::make_shared<std::vector<bool>>();
    ads.ShowRewardedVideo([first](bool ok) { first->push_back(ok); });
    std::vector<bool> second;
    ads.ShowRewardedVideo([&second](bool ok) { second.push_back(ok); });
    // No time runs between the request and this check, so the refusal has to arrive inside the
    // call itself.
    EXPECT_EQ(second, std::vector<bool>{false});
    h.RunFor(5.1f);
    network.CloseShowing();
    h.RunFor(0.1f);
    EXPECT_EQ(*first, std::vector<bool>{true});  // the first requester still hears back

    std::vector<bool> third;
    ads.ShowRewardedVideo([&third](bool ok) { third.push_back(ok); });  // the next one is still loading
    EXPECT_EQ(third, std::vector<bool>{false});
}

TEST_F(AdMediationTest, AFailedLoadIsTriedAgainAfterItsWait) {
    network.settings.loadError = AdErrorCode::NoFill;
    AdMediation& ads = Started();
    EXPECT_FALSE(ads.IsInterstitialAvailable());
    network.settings.loadError.reset();
    // The first load fails about 2 s after the start and Started() stops at 2.2 s. This step ends
    // some 28.2 s after the failure with no advert yet, and the next 3 s reach 31.2 s, which
    // covers both the wait and the 1 s reload.
    h.RunFor(28.0f);
    EXPECT_FALSE(ads.IsInterstitialAvailable());
    h.RunFor(3.0f);
    EXPECT_TRUE(ads.IsInterstitialAvailable());
}

TEST_F(AdMediationTest, WithAdvertsOffNothingIsEverReady) {
    network.settings.mode = AdsMode::Off;
    AdMediation& ads = Started();
    // Longer than the 31.2 s a retry needs after a failed load, so a retry that wrongly filled
    // would show up here too.
    h.RunFor(40.0f);
    EXPECT_FALSE(ads.IsInterstitialAvailable());
    EXPECT_FALSE(ads.IsRewardVideoAvailable());
    EXPECT_FALSE(ads.IsAppOpenAvailable());
    std::vector<bool> answer;
    ads.ShowRewardedVideo([&answer](bool ok) { answer.push_back(ok); });
    EXPECT_EQ(answer, std::vector<bool>{false});
}

TEST_F(AdMediationTest, PositionsAndTypesTheNetworkLacksFallBack) {
    struct PositionCase {
        BannerPosition wrapper;
        AdPosition network;
        bool supported;
    };
    // A position the network lacks returns false but still writes Top, so the caller has a usable
    // value either way.
    for (const PositionCase& c : {PositionCase{BannerPosition::BottomLeft, AdPosition::BottomLeft, true},
                                  PositionCase{BannerPosition::Custom, AdPosition::Custom, true},
                                  PositionCase{BannerPosition::CenterLeft, AdPosition::Top, false},
                                  PositionCase{BannerPosition::CenterRight, AdPosition::Top, false}}) {
        AdPosition out;
        EXPECT_EQ(AdMediation::ToNetworkPosition(c.wrapper, out), c.supported);
        EXPECT_EQ(out, c.network);
    }
    AdSize size;
    EXPECT_TRUE(AdMediation::ToNetworkSize(BannerType::Custom, {200, 80}, 1280, size));
    EXPECT_EQ(size, (AdSize{200, 80}));
    EXPECT_TRUE(AdMediation::ToNetworkSize(BannerType::Adaptive, {}, 1280, size));
    EXPECT_EQ(size, AdSize::AnchoredAdaptive(1280));
    // The size still holds the adaptive result of the call above, so finding Banner() afterwards
    // proves the fallback was written.
    EXPECT_FALSE(AdMediation::ToNetworkSize(BannerType::SmartBanner, {}, 1280, size));
    EXPECT_EQ(size, AdSize::Banner());
}

}  // namespace
}  // namespace stel

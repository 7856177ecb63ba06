#pragma once
// The mobile-ads mediation wrapper over the ad network SDK: keeps one advert of each kind loaded,
// loads the next after one is shown, retries a failed load after a while, and reports on the main
// thread. Its banner positions and types are its own; the network's are mapped here once.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "services/ads/AdTypes.h"

namespace stel {

enum class BannerPosition {
    Bottom,
    BottomLeft,
    BottomRight,
    Center,
    CenterLeft,
    CenterRight,
    Top,
    TopLeft,
    TopRight,
    Custom
};
enum class BannerType { Banner, SmartBanner, Adaptive, Custom, IABBanner, Leaderboard, MediumRectangle };

struct AdMediationConfig {
    std::string appId, bannerUnit, interstitialUnit, rewardedUnit, appOpenUnit, mrecUnit;
    bool designedForFamilies = false;
    double retrySeconds = 30.0;
    // From the settings "adAppId", "adBannerUnit", "adInterstitialUnit", "adRewardedUnit",
    // "adAppOpenUnit", "adMrecUnit", "adDesignedForFamilies".
    static AdMediationConfig FromSettings();
};

class AdMediation {
public:
    explicit AdMediation(AdMediationConfig config = AdMediationConfig::FromSettings());
    ~AdMediation();
    AdMediation(const AdMediation&) = delete;
    AdMediation& operator=(const AdMediation&) = delete;

    // Starts the network, then loads every kind; done runs on the main thread once it has started.
    void Initialize(std::function<void()> done);

    bool IsInterstitialAvailable() const;
    bool IsRewardVideoAvailable() const;
    bool IsAppOpenAvailable() const;
    void ShowInterstitial();
    void ShowAppOpen();
    // completed(true) once, at the close, when the video was watched to its reward; false otherwise,
    // and false at once when none is loaded.
    void ShowRewardedVideo(std::function<void(bool)> completed);
    void ShowBanner(BannerPosition position, BannerType type);
    void HideBanner();
    bool bannerShown() const;

    const AdMediationConfig& config() const;
    // Raised on the main thread by the wrapper's banners and by views that report through it.
    std::function<void()> onBannerLoaded, onBannerClicked;
    std::function<void(const AdValue&, const std::string& responseInfo)> onBannerPaid;

    // The network's position for a wrapper position; false when the network has none (centre-left and
    // centre-right), which then shows at the top.
    static bool ToNetworkPosition(BannerPosition position, AdPosition& out);
    // The network's size for a wrapper type; false for a type it does not support (the standard banner).
    static bool ToNetworkSize(BannerType type, Vector2 customSize, int screenWidth, AdSize& out);

    struct State;

private:
    std::shared_ptr<State> state_;
};

}  // namespace stel

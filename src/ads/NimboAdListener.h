#pragma once
// The in-house ad plugin's listener: loads and keeps one advert of each kind, reloads one after it
// has been shown, retries failed loads on a timer, shows adverts on request, records each shown advert
// for analytics and hands the outcome of rewarded adverts to the reward hand-over of AdsManager.
// Every SDK event is moved to the main thread before it touches anything.
#include <memory>
#include <string>

#include "ads/AdConstants.h"
#include "engine/core/MonoBehaviour.h"
#include "services/ads/AdTypes.h"

namespace stel {

class BannerView;
class FullScreenAd;

class NimboAdListener : public MonoBehaviour {
public:
    static inline Ref<NimboAdListener> instance;

    static constexpr int ERROR_CODE_INTERNAL_ERROR = 0;
    static constexpr int ERROR_CODE_INVALID_REQUEST = 1;
    static constexpr int ERROR_CODE_NETWORK_ERROR = 2;
    static constexpr int ERROR_CODE_NO_FILL = 3;
    enum class BannerAdTypes { BANNER = 0, ADAPTIVE = 1, NATIVE = 2 };

    std::shared_ptr<BannerView> bannerView, nativeBannerView;
    std::shared_ptr<FullScreenAd> interstitialStatic, interstitialVideo, rewardBasedVideo,
        rewardedInterstitialAd;

    std::string nimboAppId, nimboBanner, nimboNativeBanner, nimboStatic, nimboInterstitial, nimboRewarded,
        nimboRewardedInterstitialAd;
    // The Android set (used here) and the iOS set, from the build's settings.
    std::string gp_nimboAppId = AdConstants::Identifier("gpNimboAppId");
    std::string gp_nimboBanner = AdConstants::Identifier("gpNimboBanner");
    std::string gp_nimboStatic = AdConstants::Identifier("gpNimboStatic");
    std::string gp_nimboInterstitial = AdConstants::Identifier("gpNimboInterstitial");
    std::string gp_nimboRewarded = AdConstants::Identifier("gpNimboRewarded");
    std::string gb_nimboNativeBanner = AdConstants::Identifier("gpNimboNativeBanner");
    std::string gp_rewardedInterstitialAd = AdConstants::Identifier("gpNimboRewardedInterstitial");
    std::string ios_nimboAppId = AdConstants::Identifier("iosNimboAppId");
    std::string ios_nimboBanner = AdConstants::Identifier("iosNimboBanner");
    std::string ios_nimboStatic = AdConstants::Identifier("iosNimboStatic");
    std::string ios_nimboInterstitial = AdConstants::Identifier("iosNimboInterstitial");
    std::string ios_nimboRewarded = AdConstants::Identifier("iosNimboRewarded");
    std::string ios_nimboNativeBanner = AdConstants::Identifier("iosNimboNativeBanner");
    std::string ios_rewardedInterstitialAd = AdConstants::Identifier("iosNimboRewardedInterstitial");
    bool showBannerOnAwake = true;
    bool isSmartBanner = false;
    AdSize adSize = AdSize::Banner();
    AdPosition bannerPosition = AdPosition::Bottom;
    AdPosition nativeBannerPosition = AdPosition::Top;
    AdPosition adaptiveBannerPosition = AdPosition::Bottom;
    bool loadRewardedAd = true;
    bool isbannerLoaded = false, staticAdOpened = false, videoAdOpened = false;
    float waitTime = 30.0f;
    int maxTryCount = 3;
    bool isLoadStaticAd = false;
    float staticAdFailTime = 0.0f;
    int staticTryCount = 0;
    bool isLoadVideoAd = false;
    float VideoAdFailTime = 0.0f;
    int videoTryCount = 0;
    bool isLoadRewardAd = false;
    float RewardAdFailTime = 0.0f;
    int rewardedTryCount = 0;
    bool isLoadRewardInterstialAd = false;
    float RewardInterstialAdFailTime = 0.0f;
    int rewardedIntersitialCount = 0;

    void Awake() override;
    void Start() override;
    void Update() override;

    void loadAds();
    void ShowStaticAd();
    void ShowVideoAd();
    void ShowRewardedAd();
    void ShowRewardedInterstialAd();
    void ShowBannerAd();
    void ShowNativeBannerAd();
    void HideBannerAd();
    void HideNativeBannerAd();
    void setPosition(bool isGamePlay);
    bool IsStaticAdAvailAble() const;
    bool IsVideoAdAvailAble() const;
    bool isRewardedAdReady() const;
    bool isRewardedInterstitialAdReady() const;

    void RequestBanner();
    void RequestNativeBanner();
    void RequestStaticInterstitial();
    void RequestVideoInterstitial();
    void RequestRewardedVideo();
    void RequestRewardedInterstitial();

private:
    struct Kind;
    static const Kind kRetryOrder[4];

    void FirstLoad();
    bool RetryDue(const Kind& kind) const;
    void RequestInterstitial(bool isStatic);
    void InterstitialLoaded(bool isStatic, std::shared_ptr<FullScreenAd> ad, const std::string& failure);
    void OnInterstitialClosed(bool isStatic);
    void RewardedLoaded(std::shared_ptr<FullScreenAd> ad, const std::string& failure);
    void RewardedInterstitialLoaded(std::shared_ptr<FullScreenAd> ad, const std::string& failure);
    void OnRewardEarned();
    void OnRewardedClosed();
    void OnRewardedInterstitialEarned();
    void OnRewardedInterstitialClosed();
    // The one outcome of the rewarded advert on screen: later ones are dropped.
    void ReportRewardOutcome(bool success);
    void MarkAdViewed(bool viewed, const std::string& logPrefix);
    void Record(const std::string& adType);
    static bool NetworkReported();

    bool rewardOutcomePending_ = false;
};

}  // namespace stel

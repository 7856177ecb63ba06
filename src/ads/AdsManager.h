#pragma once
// The game's single entry point for advertising: places banners, medium rectangles, interstitials and
// app-open adverts at their fixed points of the game flow, each guarded only by whether one is ready,
// and hands the outcome of a rewarded video either to the requester's callback or to the reward kind
// the requester flagged. Kept across scene loads.
#include <functional>
#include <memory>

#include "engine/core/MonoBehaviour.h"
#include "services/ads/AdMediation.h"

namespace stel {

class MrecLoader;

class AdsManager : public MonoBehaviour {
public:
    static inline Ref<AdsManager> instance;
    // The reward kinds, set by a requester just before it asks for a flag-routed video.
    static inline bool isAddNitros = false;
    static inline bool DoubleReward = false;
    static inline bool DoubleRewardMultiplayer = false;
    static inline bool isUnLockLevel = false;

    // Where each reward lands; the screens above wire them (a route left empty is logged and skipped).
    struct RewardRoutes {
        std::function<void()> doubleReward;            // the match HUD's doubleReward
        std::function<void()> doubleMultiplayer;       // the match HUD's doubleMultiplayer
        std::function<void()> unlockLevel;             // the level ladder's UnlockLevel
        std::function<void()> unlockMultiplayerLevel;  // the bot-match ladder's UnlockLevel
        std::function<void()> congrats;                // opens CONGRATS_POPUP
        std::function<void()> noVideo;                 // the main menu's NO_VIDEO_POPUP
        std::function<void()> watched;                 // any rewarded video watched to its end (missions)
    };
    RewardRoutes rewardRoutes;

    BannerPosition bannerPosition = BannerPosition::Bottom;
    BannerType bannerType = BannerType::Adaptive;
    BannerPosition nativeBannerPosition = BannerPosition::Center;
    Ref<MrecLoader> mrecLoader;
    // The template of the dialog telling that no video is available; each use shows a copy, which its
    // OK button destroys.
    Ref<GameObject> noVideoPopUp;
    bool testMode = false;
    std::function<void(bool)> rewardCallBack;
    std::unique_ptr<AdMediation> mediation;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void RequestBanner();
    void setPosition(bool isGamePlay);
    void RemoveBanner();
    void ShowHideNativeAd(bool show);
    bool isMenuAdReadyToShow() const;
    bool IsInterstitialAvailable() const;
    bool isGamePlayAdReadyToShow() const;
    bool isAdReady() const;
    void ShowPlacementAd();
    void showStaticIntertial();
    void ShowAppOpen(bool isLoading);
    void ShowRewardedAdd();
    void ShowRewardBasedVideo(std::function<void(bool)> callback);
    void ShowRewardBasedVideoRewardMetter(std::function<void(bool)> callback);
    void nimboRewardedAdCallBack(bool success);
    void NoRewardedAdAvailable();
    static void Resetbool();
    // Shows a copy of the no-video dialog.
    void ShowNoVideoPopUp();

private:
    void OnInitialized();
    void OnAppState(int state);
    void ShowRewardedVideo();
    void Grant(const std::function<void()>& route, const char* reward);

    int appStateSubscription_ = 0;
    bool videoInFlight_ = false;
};

}  // namespace stel

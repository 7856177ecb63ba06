/*
 * Routes the game's advert requests to a mediation object it owns, and medium rectangles to a
 * separate loader. Awake creates the mediation, so the request methods depend on it having run. A
 * rewarded video can report in two ways: to a caller's callback, or through the static reward
 * flags, which pick an entry of rewardRoutes. The callback wins when both are set. videoInFlight_
 * and rewardCallBack together keep it to one video and one waiting caller at a time.
 */
#include "ads/AdsManager.h"

#include "ads/MrecLoader.h"
#include "ads/Queued.h"
#include "engine/core/Debug.h"
#include "match/MConstants.h"
#include "services/ads/AdNetwork.h"

namespace stel {

void AdsManager::Awake() {
    instance = this;
    // A mediation assigned before Awake is kept; only an empty pointer gets the default one.
    if (!mediation) mediation = std::make_unique<AdMediation>();
    mediation->Initialize([self = Ref<AdsManager>(this)] {
        if (self) self->OnInitialized();
    });
    appStateSubscription_ = AdNetwork::Get().SubscribeAppState(
        Queued(this, [](AdsManager& m, AppState state) { m.OnAppState(static_cast<int>(state)); }));
}

void AdsManager::Start() {
    DontDestroyOnLoad(gameObject());
}

void AdsManager::OnDestroy() {
    if (appStateSubscription_) AdNetwork::Get().UnsubscribeAppState(appStateSubscription_);
    appStateSubscription_ = 0;
    // Another manager may have taken over instance since, so only the current holder clears it.
    if (instance == this) instance = nullptr;
}

// The first load only prepares the medium rectangle: the loader hides it as soon as it has loaded.
void AdsManager::OnInitialized() {
    ShowHideNativeAd(true);
}

void AdsManager::OnAppState(int state) {
    const auto appState = static_cast<AppState>(state);
    Debug::Log(std::string("App State is ") + AppStateName(appState));
    // Passing false rules out the interstitial fallback: a return to the game shows an app-open
    // advert or nothing.
    if (appState == AppState::Foreground) ShowAppOpen(false);
}

void AdsManager::RequestBanner() {
    mediation->ShowBanner(bannerPosition, bannerType);
}

void AdsManager::setPosition(bool isGamePlay) {
    if (isGamePlay) RequestBanner();
}

void AdsManager::RemoveBanner() {
    mediation->HideBanner();
}

// The same position and type go in each time, so the loader can show the view it already holds;
// changing nativeBannerPosition makes it load a new one.
void AdsManager::ShowHideNativeAd(bool show) {
    if (!mrecLoader) return;
    if (show)
        mrecLoader->ShowMrec(nativeBannerPosition, BannerType::MediumRectangle, {}, {}, false);
    else
        mrecLoader->HideMrec();
}

bool AdsManager::isMenuAdReadyToShow() const {
    return mediation->IsInterstitialAvailable();
}
bool AdsManager::IsInterstitialAvailable() const {
    return mediation->IsInterstitialAvailable();
}
bool AdsManager::isGamePlayAdReadyToShow() const {
    return mediation->IsInterstitialAvailable();
}
bool AdsManager::isAdReady() const {
    return mediation->IsRewardVideoAvailable() && !videoInFlight_;
}

void AdsManager::ShowPlacementAd() {
    if (IsInterstitialAvailable()) mediation->ShowInterstitial();
}
void AdsManager::showStaticIntertial() {
    ShowPlacementAd();
}

void AdsManager::ShowAppOpen(bool isLoading) {
    if (mediation->IsAppOpenAvailable())
        mediation->ShowAppOpen();
    else if (isLoading && IsInterstitialAvailable())
        mediation->ShowInterstitial();
}

void AdsManager::ShowRewardedAdd() {
    // Tested before isAdReady, which is also false during a video and would bring up the no-video
    // dialog.
    if (videoInFlight_) {
        Debug::LogWarning("A rewarded video is already on screen; the second request is refused");
        return;
    }
    if (!isAdReady()) return ShowNoVideoPopUp();
    ShowRewardedVideo();
}

void AdsManager::ShowRewardBasedVideo(std::function<void(bool)> callback) {
    // A second requester never takes the place of the first, who would then never hear back.
    if (videoInFlight_ || rewardCallBack) {
        Debug::LogWarning("A rewarded video is already on screen; the second request is refused");
        if (callback) callback(false);
        return;
    }
    // Stored before the video starts, because the outcome comes back through
    // nimboRewardedAdCallBack, which looks for the callback in this field.
    rewardCallBack = std::move(callback);
    if (isAdReady()) return ShowRewardedVideo();
    // No video is ready. The field is emptied before the call, so a callback that asks again at
    // once is not refused as a second request.
    auto pending = std::move(rewardCallBack);
    rewardCallBack = nullptr;
    if (pending) pending(false);
}

void AdsManager::ShowRewardBasedVideoRewardMetter(std::function<void(bool)> callback) {
    ShowRewardBasedVideo(std::move(callback));
}

void AdsManager::ShowRewardedVideo() {
    videoInFlight_ = true;
    mediation->ShowRewardedVideo([self = Ref<AdsManager>(this)](bool success) {
        if (!self) return;
        // Cleared before the outcome is delivered, so that a callback or route can request the
        // next video from inside its own call.
        self->videoInFlight_ = false;
        self->nimboRewardedAdCallBack(success);
    });
}

void AdsManager::nimboRewardedAdCallBack(bool success) {
    if (success && rewardRoutes.watched) rewardRoutes.watched();
    if (rewardCallBack) {
        auto callback = std::move(rewardCallBack);
        rewardCallBack = nullptr;
        callback(success);
        return;
    }
    // A failed video leaves the flags set: every flag-routed requester clears them first.
    if (!success) return;
    // One video pays one reward, tested in this order. With isAddNitros and DoubleReward both set,
    // the nitro is granted and DoubleReward stays set. Each flag drops before Grant runs, so it is
    // spent even when its route is empty.
    if (isAddNitros) {
        isAddNitros = false;
        return Grant(rewardRoutes.congrats, "nitro");
    }
    if (DoubleReward) {
        DoubleReward = false;
        return Grant(rewardRoutes.doubleReward, "double reward");
    }
    if (DoubleRewardMultiplayer) {
        DoubleRewardMultiplayer = false;
        return Grant(rewardRoutes.doubleMultiplayer, "double multiplayer reward");
    }
    if (isUnLockLevel) {
        isUnLockLevel = false;
        const bool botMatch = MConstants::CurrentGameMode == MConstants::GAME_MODES::MULTI_PLAYER;
        return Grant(botMatch ? rewardRoutes.unlockMultiplayerLevel : rewardRoutes.unlockLevel,
                     "level unlock");
    }
    Grant(rewardRoutes.congrats, "generic reward");
}

void AdsManager::Grant(const std::function<void()>& route, const char* reward) {
    if (route)
        route();
    else
        Debug::LogWarning(std::string("No screen takes the ") + reward + " of the rewarded video");
}

void AdsManager::NoRewardedAdAvailable() {
    if (rewardRoutes.noVideo) rewardRoutes.noVideo();
}

void AdsManager::ShowNoVideoPopUp() {
    if (!noVideoPopUp) return;
    GameObject* dialog = GameObject::Instantiate(noVideoPopUp.get());
    dialog->SetActive(true);
}

void AdsManager::Resetbool() {
    // Clears what a failed video left set, so the next success cannot pay a reward that was asked
    // for earlier.
    isAddNitros = DoubleReward = DoubleRewardMultiplayer = isUnLockLevel = false;
}

}  // namespace stel

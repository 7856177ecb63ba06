/*
 * Takes each kind of advert through request, load, show and reload. The Request methods discard
 * the old advert first; for full-screen kinds the load handler then stores the new one or marks
 * the kind as failed, which Update later turns into a retry. Closing a full-screen advert starts
 * the next load if a network is reported. For rewarded adverts, rewardOutcomePending_ ties the
 * show to its reward, close and failure handlers, so at most one result per show reaches
 * AdsManager. Awake has to copy the unit identifiers before loadAds runs.
 */
#include "ads/NimboAdListener.h"

#include <optional>

#include "ads/AdsManager.h"
#include "ads/InternetCheck.h"
#include "ads/Queued.h"
#include "analytics/CorvuAnalysisManager.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "match/MConstants.h"
#include "services/ads/BannerView.h"
#include "services/ads/FullScreenAd.h"

namespace stel {

namespace {
// The load handlers take an empty result as success and then dereference the advert. A null advert
// without an error therefore has to yield text of its own.
std::string Failure(const std::shared_ptr<FullScreenAd>& ad, const std::optional<AdError>& error) {
    if (error) return error->ToString();
    return ad ? "" : "no advert";
}
std::string Flag(bool value) {
    return value ? "True" : "False";
}
}  // namespace

// One kind of full-screen advert under the retry timer.
struct NimboAdListener::Kind {
    // Pointers to members, so that RetryDue and Update can run the same code on the separate flag,
    // time, counter and request method of each kind.
    bool NimboAdListener::*failed;
    float NimboAdListener::*failTime;
    int NimboAdListener::*tryCount;
    void (NimboAdListener::*request)();
    const char* log;
};

// The order is a priority: when two kinds are due in the same frame, the earlier entry is
// requested and the later one waits for a following frame.
const NimboAdListener::Kind NimboAdListener::kRetryOrder[4] = {
    {&NimboAdListener::isLoadStaticAd, &NimboAdListener::staticAdFailTime, &NimboAdListener::staticTryCount,
     &NimboAdListener::RequestStaticInterstitial, "Loading Static Ad After Wait "},
    {&NimboAdListener::isLoadVideoAd, &NimboAdListener::VideoAdFailTime, &NimboAdListener::videoTryCount,
     &NimboAdListener::RequestVideoInterstitial, "Loading Interstitial Ad After Wait "},
    {&NimboAdListener::isLoadRewardAd, &NimboAdListener::RewardAdFailTime, &NimboAdListener::rewardedTryCount,
     &NimboAdListener::RequestRewardedVideo, "Loading Rewarded Ad After Wait "},
    {&NimboAdListener::isLoadRewardInterstialAd, &NimboAdListener::RewardInterstialAdFailTime,
     &NimboAdListener::rewardedIntersitialCount, &NimboAdListener::RequestRewardedInterstitial,
     "Loading RewardedInterstitial Ad After Wait "},
};

void NimboAdListener::Awake() {
    instance = this;
    // The requests read these working copies, not the gp_ fields, so a change to a gp_ field after
    // Awake has no effect on them.
    nimboAppId = gp_nimboAppId;
    nimboBanner = gp_nimboBanner;
    nimboStatic = gp_nimboStatic;
    nimboInterstitial = gp_nimboInterstitial;
    nimboRewarded = gp_nimboRewarded;
    nimboNativeBanner = gb_nimboNativeBanner;
    nimboRewardedInterstitialAd = gp_rewardedInterstitialAd;
}

void NimboAdListener::Start() {
    DontDestroyOnLoad(gameObject());
}

bool NimboAdListener::NetworkReported() {
    // A missing InternetCheck counts as no network, which holds back the reloads that ask here
    // first. The timed retries in Update do not ask.
    return InternetCheck::Instance && InternetCheck::Instance->isInternetAvailable;
}

void NimboAdListener::Record(const std::string& adType) {
    if (CorvuAnalysisManager::Instance) CorvuAnalysisManager::Instance->AdAnalysis(adType);
}

// ---- loading ---------------------------------------------------------------------------------

void NimboAdListener::loadAds() {
    // The queued step holds a handle and tests it when it runs, because the component may be gone
    // by then.
    MainThreadDispatcher::Enqueue([self = Ref<NimboAdListener>(this)] {
        if (self) self->FirstLoad();
    });
}

void NimboAdListener::FirstLoad() {
    RequestBanner();
    RequestRewardedInterstitial();
    // Only the static interstitial is put off by half a second; the other requests go out at once.
    Invoke("RequestStaticInterstitial", 0.5f, [this] { RequestStaticInterstitial(); });
    RequestVideoInterstitial();
    if (loadRewardedAd) RequestRewardedVideo();
    RequestNativeBanner();
    // Hides the view just created, without waiting for the load handler, which hides it once more
    // when the advert arrives.
    HideNativeBannerAd();
}

bool NimboAdListener::RetryDue(const Kind& kind) const {
    // Both limits are strict. With waitTime 30, a load that failed at 100 s is due in the first
    // frame later than 130 s. With maxTryCount 3, counts 0, 1 and 2 pass, and the third retry
    // raises the count to 3, which ends the retries for that kind.
    return this->*kind.failed && this->*kind.tryCount < maxTryCount &&
           Time::time - this->*kind.failTime > waitTime;
}

// At most one retry starts per frame, in the order of kRetryOrder.
void NimboAdListener::Update() {
    for (const Kind& kind : kRetryOrder) {
        if (!RetryDue(kind)) continue;
        // Cleared before the request, so that only a new failure, with a new time, can make the
        // kind due again. Left set, the old time would start another load in the very next frames
        // until the tries ran out.
        this->*kind.failed = false;
        this->*kind.tryCount += 1;
        Debug::Log(kind.log);
        (this->*kind.request)();
        return;
    }
}

// Keeps the shared adViewed flag in step with adverts opening and closing. Opening sets it at
// once, while closing leaves it true for another half second. A log line written on close
// therefore still reports the value from before the delayed clearing. An empty prefix means no log
// line.
void NimboAdListener::MarkAdViewed(bool viewed, const std::string& logPrefix) {
    if (viewed) {
        MConstants::adViewed = true;
    } else {
        Invoke("ClearAdViewed", 0.5f, [] { MConstants::adViewed = false; });
    }
    if (!logPrefix.empty()) Debug::Log(logPrefix + Flag(MConstants::adViewed));
}

void NimboAdListener::RequestBanner() {
    // The old view is destroyed before its pointer is replaced, since the listener keeps a single
    // banner view.
    if (bannerView) bannerView->Destroy();
    bannerView =
        BannerView::Create(nimboBanner, isSmartBanner ? AdSize::SmartBanner() : adSize, bannerPosition);
    // The handlers are attached before LoadAd, so no event of this load can come before them.
    bannerView->OnBannerAdLoaded = Queued(this, [](NimboAdListener& l) {
        l.isbannerLoaded = true;
        // A banner that is not wanted on start is hidden as soon as it loads and then waits for
        // ShowBannerAd. The view is tested again because this step runs later from the queue.
        if (!l.showBannerOnAwake && l.bannerView) l.bannerView->Hide();
    });
    bannerView->OnBannerAdLoadFailed =
        Queued(this, [](NimboAdListener& l, AdError) { l.isbannerLoaded = false; });
    bannerView->OnAdFullScreenContentOpened =
        Queued(this, [](NimboAdListener& l) { l.MarkAdViewed(true, "Banner_OnAdOpen "); });
    bannerView->OnAdFullScreenContentClosed =
        Queued(this, [](NimboAdListener& l) { l.MarkAdViewed(false, "Interstitial_OnAdClosed "); });
    bannerView->LoadAd({});
}

void NimboAdListener::RequestNativeBanner() {
    if (nativeBannerView) nativeBannerView->Destroy();
    nativeBannerView = BannerView::Create(nimboNativeBanner, AdSize::MediumRectangle(), AdPosition::Top);
    nativeBannerView->OnBannerAdLoaded = Queued(this, [](NimboAdListener& l) {
        Debug::Log("Hide ad");
        // Shared flag telling whether the latest native banner load to finish succeeded; the
        // failure handler below resets it.
        MConstants::ISNATIVE_AD_LOADED = true;
        if (l.nativeBannerView) l.nativeBannerView->Hide();
    });
    nativeBannerView->OnBannerAdLoadFailed =
        Queued(this, [](NimboAdListener&, AdError) { MConstants::ISNATIVE_AD_LOADED = false; });
    nativeBannerView->OnAdFullScreenContentOpened =
        Queued(this, [](NimboAdListener& l) { l.MarkAdViewed(true, ""); });
    nativeBannerView->OnAdFullScreenContentClosed =
        Queued(this, [](NimboAdListener& l) { l.MarkAdViewed(false, ""); });
    nativeBannerView->LoadAd({});
}

void NimboAdListener::RequestStaticInterstitial() {
    RequestInterstitial(true);
}
void NimboAdListener::RequestVideoInterstitial() {
    RequestInterstitial(false);
}

void NimboAdListener::RequestInterstitial(bool isStatic) {
    // A reference to the member itself, so that the lines below clear the real slot and not a copy
    // of the pointer.
    std::shared_ptr<FullScreenAd>& slot = isStatic ? interstitialStatic : interstitialVideo;
    if (slot) slot->Destroy();
    // An empty slot makes the availability check answer false while the new load is under way.
    slot = nullptr;
    FullScreenAd::Load(AdFormat::Interstitial, isStatic ? nimboStatic : nimboInterstitial, {},
                       Queued(this, [isStatic](NimboAdListener& l, std::shared_ptr<FullScreenAd> ad,
                                               std::optional<AdError> error) {
                           l.InterstitialLoaded(isStatic, ad, Failure(ad, error));
                       }));
}

void NimboAdListener::InterstitialLoaded(bool isStatic, std::shared_ptr<FullScreenAd> ad,
                                         const std::string& failure) {
    // A failure only leaves a flag and a time behind. The slot stays empty, as RequestInterstitial
    // left it, until Update finds the wait over and requests again.
    if (!failure.empty()) {
        Debug::LogError("interstitial ad failed to load an ad with error : " + failure);
        (isStatic ? isLoadStaticAd : isLoadVideoAd) = true;
        (isStatic ? staticAdFailTime : VideoAdFailTime) = Time::time;
        Debug::Log((isStatic ? "StaticAdFailedToLoad " : "Interstitial_OnAdFailedToLoad ") + failure);
        return;
    }
    Debug::Log("Interstitial ad loaded with response : " + ad->responseInfo());
    // Handlers go onto the advert before it is stored in the slot, because ShowStaticAd and
    // ShowVideoAd can show it from that moment.
    ad->OnAdFullScreenContentOpened =
        Queued(this, [](NimboAdListener& l) { l.MarkAdViewed(true, "InterstitialStaticOpen "); });
    ad->OnAdFullScreenContentClosed =
        Queued(this, [isStatic](NimboAdListener& l) { l.OnInterstitialClosed(isStatic); });
    // An advert that cannot be presented is replaced directly, without waiting for the retry timer
    // or using up one of its tries.
    ad->OnAdFullScreenContentFailed = Queued(this, [isStatic](NimboAdListener& l, AdError error) {
        Debug::LogError("Interstitial ad failed to open full screen content with error : " +
                        error.ToString());
        if (NetworkReported()) l.RequestInterstitial(isStatic);
    });
    (isStatic ? interstitialStatic : interstitialVideo) = std::move(ad);
}

// The request at the end destroys the closed advert and empties its slot, so each interstitial is
// replaced after its showing. With no network reported, no request is made here.
void NimboAdListener::OnInterstitialClosed(bool isStatic) {
    (isStatic ? staticAdOpened : videoAdOpened) = false;
    MarkAdViewed(false, "");
    if (NetworkReported()) RequestInterstitial(isStatic);
}

void NimboAdListener::RequestRewardedVideo() {
    if (rewardBasedVideo) rewardBasedVideo->Destroy();
    rewardBasedVideo = nullptr;
    Debug::Log("---------Request Rewarded Ad---------");
    FullScreenAd::Load(
        AdFormat::Rewarded, nimboRewarded, {},
        Queued(this, [](NimboAdListener& l, std::shared_ptr<FullScreenAd> ad, std::optional<AdError> error) {
            l.RewardedLoaded(ad, Failure(ad, error));
        }));
}

void NimboAdListener::RewardedLoaded(std::shared_ptr<FullScreenAd> ad, const std::string& failure) {
    if (!failure.empty()) {
        Debug::LogError("Rewarded ad failed to load an ad with error : " + failure);
        // Flag and time feed the third entry of kRetryOrder; the count is raised only when Update
        // starts the retry.
        isLoadRewardAd = true;
        RewardAdFailTime = Time::time;
        Debug::Log("//////////  rewarded ad fail to load. " + failure);
        return;
    }
    Debug::Log("Rewarded ad loaded with response : " + ad->responseInfo());
    ad->OnAdFullScreenContentOpened = Queued(this, [](NimboAdListener& l) {
        l.MarkAdViewed(true, "");
        Debug::Log("Rewarded ad full screen content opened.");
    });
    ad->OnAdFullScreenContentClosed = Queued(this, [](NimboAdListener& l) { l.OnRewardedClosed(); });
    // Failing to present is a final outcome for whoever asked for the reward, so it is reported as
    // false as well as starting a new load.
    ad->OnAdFullScreenContentFailed = Queued(this, [](NimboAdListener& l, AdError error) {
        l.RequestRewardedVideo();
        Debug::LogError("Rewarded ad failed to open full screen content with error : " + error.ToString());
        l.ReportRewardOutcome(false);
    });
    rewardBasedVideo = std::move(ad);
}

void NimboAdListener::RequestRewardedInterstitial() {
    if (rewardedInterstitialAd) rewardedInterstitialAd->Destroy();
    rewardedInterstitialAd = nullptr;
    Debug::Log("Loading the rewarded interstitial ad.");
    FullScreenAd::Load(
        AdFormat::RewardedInterstitial, nimboRewardedInterstitialAd, {},
        Queued(this, [](NimboAdListener& l, std::shared_ptr<FullScreenAd> ad, std::optional<AdError> error) {
            l.RewardedInterstitialLoaded(ad, Failure(ad, error));
        }));
}

void NimboAdListener::RewardedInterstitialLoaded(std::shared_ptr<FullScreenAd> ad,
                                                 const std::string& failure) {
    if (!failure.empty()) {
        Debug::LogError("rewarded interstitial ad failed to load an ad with error : " + failure);
        isLoadRewardInterstialAd = true;
        RewardInterstialAdFailTime = Time::time;
        return;
    }
    Debug::Log("Rewarded interstitial ad loaded with response : " + ad->responseInfo());
    ad->OnAdFullScreenContentOpened = Queued(this, [](NimboAdListener& l) {
        l.MarkAdViewed(true, "");
        Debug::Log("Rewarded interstitial ad full screen content opened.");
    });
    ad->OnAdFullScreenContentClosed =
        Queued(this, [](NimboAdListener& l) { l.OnRewardedInterstitialClosed(); });
    // No reward or close step is needed to settle this case: the failure is reported here at once,
    // whether or not a reload can start.
    ad->OnAdFullScreenContentFailed = Queued(this, [](NimboAdListener& l, AdError error) {
        if (NetworkReported()) l.RequestRewardedInterstitial();
        Debug::LogError("Rewarded interstitial ad failed to open full screen content with error : " +
                        error.ToString());
        l.ReportRewardOutcome(false);
    });
    rewardedInterstitialAd = std::move(ad);
}

// ---- showing ---------------------------------------------------------------------------------

bool NimboAdListener::IsStaticAdAvailAble() const {
    // A stored advert is not enough, since it must also say that it can be shown now. The null
    // test comes first because the slot is empty during a load.
    return interstitialStatic && interstitialStatic->CanShowAd();
}
bool NimboAdListener::IsVideoAdAvailAble() const {
    return interstitialVideo && interstitialVideo->CanShowAd();
}
bool NimboAdListener::isRewardedAdReady() const {
    return rewardBasedVideo && rewardBasedVideo->CanShowAd();
}
bool NimboAdListener::isRewardedInterstitialAdReady() const {
    return rewardedInterstitialAd && rewardedInterstitialAd->CanShowAd();
}

void NimboAdListener::ShowStaticAd() {
    // Returns without a record when nothing is ready, so analytics only counts calls that reached
    // Show.
    if (!IsStaticAdAvailAble()) return;
    interstitialStatic->Show();
    staticAdOpened = true;
    Record("NIMBO_STATIC");
}

void NimboAdListener::ShowVideoAd() {
    if (!IsVideoAdAvailAble()) return;
    interstitialVideo->Show();
    videoAdOpened = true;
    Record("NIMBO_VIDEO");
}

void NimboAdListener::ShowRewardedAd() {
    if (!isRewardedAdReady()) {
        // With nothing to show, no reward or close handler will ever run, so the requester is
        // answered through AdsManager here and the pending flag stays untouched.
        if (AdsManager::instance) AdsManager::instance->NoRewardedAdAvailable();
        return;
    }
    // Set before Show, so that any handler of this showing finds it set; ReportRewardOutcome drops
    // every report while it is false.
    rewardOutcomePending_ = true;
    rewardBasedVideo->Show(Queued(this, [](NimboAdListener& l, Reward) { l.OnRewardEarned(); }));
    Record("NIMBO_REWARDED");
}

void NimboAdListener::ShowRewardedInterstialAd() {
    if (!isRewardedInterstitialAdReady()) {
        if (AdsManager::instance) AdsManager::instance->NoRewardedAdAvailable();
        return;
    }
    rewardOutcomePending_ = true;
    rewardedInterstitialAd->Show(
        Queued(this, [](NimboAdListener& l, Reward) { l.OnRewardedInterstitialEarned(); }));
    Record("NIMBO_RewardedInterstitial");
}

void NimboAdListener::ShowBannerAd() {
    // Only showing an existing view is recorded. Without a view the call merely starts a load, and
    // only when a network is reported.
    if (bannerView) {
        bannerView->Show();
        Record("NIMBO_BANNER");
    } else if (NetworkReported()) {
        RequestBanner();
    }
}

void NimboAdListener::ShowNativeBannerAd() {
    if (nativeBannerView) {
        nativeBannerView->Show();
        Record("NIMBO_BANNER");
    } else if (NetworkReported()) {
        RequestNativeBanner();
    }
}

void NimboAdListener::HideBannerAd() {
    if (bannerView) bannerView->Hide();
}
void NimboAdListener::HideNativeBannerAd() {
    if (nativeBannerView) nativeBannerView->Hide();
}

void NimboAdListener::setPosition(bool) {
    // Without a view nothing changes, not even bannerPosition. With one, the position is also
    // stored, so the next RequestBanner creates its view there.
    if (!bannerView) return;
    bannerPosition = AdPosition::Bottom;
    bannerView->SetPosition(bannerPosition);
}

// ---- reward hand-over ------------------------------------------------------------------------

void NimboAdListener::OnRewardEarned() {
    AdConstants::isRewardedAd = false;
    AdConstants::sawRewardedAd = true;
    // Read by the delayed check in OnRewardedClosed, which then knows that the reward came and
    // reports no failure.
    AdConstants::sawCompleteRewardedAd = true;
    ReportRewardOutcome(true);
}

// A reward that arrives with the close is counted first: the close is judged 0.5 s later.
void NimboAdListener::OnRewardedClosed() {
    Invoke("RewardedCloseCheck", 0.5f, [this] {
        // If the reward came, the flag is true and is merely reset for the next advert. If not,
        // failure goes out. The reload comes last, after the closed advert has been judged.
        if (!AdConstants::sawCompleteRewardedAd) ReportRewardOutcome(false);
        AdConstants::sawCompleteRewardedAd = false;
        if (NetworkReported()) RequestRewardedVideo();
    });
    MarkAdViewed(false, "");
    Debug::Log("Rewarded ad full screen content closed.");
}

void NimboAdListener::OnRewardedInterstitialEarned() {
    // The listener is passed as an argument because a coroutine keeps its parameters in its own
    // frame. A capture would live in the temporary lambda, which is gone by the time the coroutine
    // resumes after NextFrame.
    StartCoroutine([](NimboAdListener* self) -> Routine {
        co_await NextFrame();
        self->ReportRewardOutcome(true);
    }(this));
}

// Closed before its reward, it reports failure like the rewarded video, so its requester hears back.
void NimboAdListener::OnRewardedInterstitialClosed() {
    // This needs no flag for an earned reward: success reported within the half second has already
    // cleared rewardOutcomePending_, so the false sent here is dropped. Without a reward the flag
    // is still set and the failure goes through.
    Invoke("RewardedInterstitialCloseCheck", 0.5f, [this] { ReportRewardOutcome(false); });
    MarkAdViewed(false, "");
    if (NetworkReported()) RequestRewardedInterstitial();
    Debug::Log("Rewarded interstitial ad full screen content closed.");
}

void NimboAdListener::ReportRewardOutcome(bool success) {
    if (!rewardOutcomePending_) return;
    // Cleared before the callback, so that if the callback shows another rewarded advert, the flag
    // set for that one is not wiped on return. For one showing, a reward passes true on, and the
    // false from a later close check stops at the test above.
    rewardOutcomePending_ = false;
    if (AdsManager::instance) AdsManager::instance->nimboRewardedAdCallBack(success);
}

}  // namespace stel

/*
 * Keeps an interstitial, a rewarded and an app-open advert loaded through the ad network, and
 * shows one banner at a time. The working state sits in one shared State; network callbacks arrive
 * on the SDK's thread with a weak pointer to it and hop to the main thread before they touch it. A
 * full-screen slot goes round a loop: Load asks, Loaded stores the advert or sets a retry, Show
 * puts it up, and Closed drops it and calls Load again. Initialize has to run first, because Load
 * does nothing until started is set.
 */
#include "services/ads/AdMediation.h"

#include <optional>

#include "engine/core/MainThreadDispatcher.h"
#include "engine/platform/Settings.h"
#include "services/ads/AdNetwork.h"
#include "services/ads/BannerView.h"
#include "services/ads/FullScreenAd.h"

namespace stel {

// retrySeconds is not read here, so it keeps its default of 30. Any nonzero number turns
// designedForFamilies on, and a missing setting leaves it off.
AdMediationConfig AdMediationConfig::FromSettings() {
    AdMediationConfig c;
    c.appId = Settings::GetString("adAppId");
    c.bannerUnit = Settings::GetString("adBannerUnit");
    c.interstitialUnit = Settings::GetString("adInterstitialUnit");
    c.rewardedUnit = Settings::GetString("adRewardedUnit");
    c.appOpenUnit = Settings::GetString("adAppOpenUnit");
    c.mrecUnit = Settings::GetString("adMrecUnit");
    c.designedForFamilies = Settings::GetNumber("adDesignedForFamilies", 0.0) != 0.0;
    return c;
}

// Held by a shared pointer in the wrapper, so callbacks can take weak_from_this and find out
// whether the wrapper is still there. Slot references captured in callbacks point inside this
// object, so they may be used only after the weak pointer has locked.
struct AdMediation::State : std::enable_shared_from_this<AdMediation::State> {
    struct Slot {
        AdFormat format;
        std::string unit;
        std::shared_ptr<FullScreenAd> ad;
        bool loading = false;
    };
    AdMediationConfig config;
    AdMediation* owner = nullptr;
    Slot interstitial{AdFormat::Interstitial, {}, nullptr};
    Slot rewarded{AdFormat::Rewarded, {}, nullptr};
    Slot appOpen{AdFormat::AppOpen, {}, nullptr};
    std::shared_ptr<BannerView> banner;
    BannerPosition bannerPosition = BannerPosition::Bottom;
    BannerType bannerType = BannerType::Banner;
    bool started = false;
    // The requester of the rewarded video on screen, and whether it has earned its reward.
    std::function<void(bool)> rewardCompletion;
    bool rewardEarned = false;

    // A step for the main thread, from the SDK's thread; dropped when the wrapper is gone.
    template <typename Fn>
    std::function<void()> OnMain(Fn fn) {
        // The weak pointer is locked only inside the main-thread step, so the SDK's thread never
        // keeps the state alive or ends up destroying it.
        return [weak = weak_from_this(), fn = std::move(fn)] {
            MainThreadDispatcher::Enqueue([weak, fn] {
                if (auto s = weak.lock()) fn(*s);
            });
        };
    }

    bool Ready(const Slot& slot) const { return slot.ad && slot.ad->CanShowAd(); }

    void Load(Slot& slot) {
        if (!started || slot.loading || slot.unit.empty()) return;
        slot.loading = true;
        // Names the slot by member pointer, which the callback applies to the locked state. Any
        // format other than the first two maps to appOpen, so a new slot needs its own branch.
        Slot State::*which = slot.format == AdFormat::Interstitial ? &State::interstitial
                             : slot.format == AdFormat::Rewarded   ? &State::rewarded
                                                                   : &State::appOpen;
        FullScreenAd::Load(
            slot.format, slot.unit, {},
            [weak = weak_from_this(), which](std::shared_ptr<FullScreenAd> ad, std::optional<AdError> error) {
                MainThreadDispatcher::Enqueue([weak, which, ad, error] {
                    if (auto s = weak.lock()) s->Loaded(s.get()->*which, ad, error);
                });
            });
    }

    void Loaded(Slot& slot, std::shared_ptr<FullScreenAd> ad, std::optional<AdError> error) {
        // Cleared first, or the retry below would be turned away by the guard in Load.
        slot.loading = false;
        if (!error) {
            // The handlers go on before the advert is stored, so it cannot be shown without them.
            Prepare(slot, ad);
            slot.ad = std::move(ad);
            return;
        }
        // No advert is stored on failure. With the default of 30, a failure handled at network
        // clock 1 asks again at 31, and this repeats until a load succeeds.
        AdNetwork::Get().Post(OnMain([&slot](State& s) { s.Load(slot); }), config.retrySeconds);
    }

    void Prepare(Slot& slot, const std::shared_ptr<FullScreenAd>& ad) {
        ad->OnAdFullScreenContentClosed = OnMain([&slot](State& s) { s.Closed(slot); });
        ad->OnAdFullScreenContentFailed = [weak = weak_from_this(), &slot](const AdError&) {
            MainThreadDispatcher::Enqueue([weak, &slot] {
                if (auto s = weak.lock()) s->Closed(slot);
            });
        };
    }

    // Closed, or failed to show: the requester hears once, and the next advert of its kind loads.
    void Closed(Slot& slot) {
        if (&slot == &rewarded && rewardCompletion) {
            // Moved out and cleared before the call, so a second close event for the slot finds
            // nothing to call. If no reward step ran before this one, the requester hears false.
            auto done = std::move(rewardCompletion);
            rewardCompletion = nullptr;
            done(rewardEarned);
        }
        slot.ad = nullptr;
        Load(slot);
    }

    void Show(Slot& slot, std::function<void(Reward)> onReward = {}) {
        if (!Ready(slot)) return;
        slot.ad->Show(std::move(onReward));
    }
};

AdMediation::AdMediation(AdMediationConfig config) : state_(std::make_shared<State>()) {
    state_->config = std::move(config);
    state_->owner = this;
    state_->interstitial.unit = state_->config.interstitialUnit;
    state_->rewarded.unit = state_->config.rewardedUnit;
    state_->appOpen.unit = state_->config.appOpenUnit;
}

AdMediation::~AdMediation() {
    if (state_->banner) state_->banner->Destroy();
}

void AdMediation::Initialize(std::function<void()> done) {
    AdNetwork::Get().Initialize(
        [weak = state_->weak_from_this(), done = std::move(done)](const InitializationStatus& status) {
            bool ready = false;
            for (const auto& [name, adapter] : status)
                ready = ready || adapter.ready;
            MainThreadDispatcher::Enqueue([weak, done, ready] {
                auto s = weak.lock();
                if (!s) return;
                // With no adapter ready nothing loads, and every advert reports itself unavailable.
                s->started = ready;
                s->Load(s->interstitial);
                s->Load(s->rewarded);
                s->Load(s->appOpen);
                if (done) done();
            });
        });
}

bool AdMediation::IsInterstitialAvailable() const {
    return state_->Ready(state_->interstitial);
}
bool AdMediation::IsRewardVideoAvailable() const {
    return state_->Ready(state_->rewarded);
}
bool AdMediation::IsAppOpenAvailable() const {
    return state_->Ready(state_->appOpen);
}

void AdMediation::ShowInterstitial() {
    state_->Show(state_->interstitial);
}
void AdMediation::ShowAppOpen() {
    state_->Show(state_->appOpen);
}

void AdMediation::ShowRewardedVideo(std::function<void(bool)> completed) {
    State& s = *state_;
    // A second request while one is pending gets false at once and leaves the first requester in
    // place.
    if (!s.Ready(s.rewarded) || s.rewardCompletion) {
        if (completed) completed(false);
        return;
    }
    // An empty completed becomes a function that does nothing, because a non-empty
    // rewardCompletion is also the mark of a request in progress.
    s.rewardCompletion = completed ? std::move(completed) : [](bool) {};
    s.rewardEarned = false;
    s.Show(s.rewarded, [main = s.OnMain([](State& st) { st.rewardEarned = true; })](Reward) { main(); });
}

void AdMediation::ShowBanner(BannerPosition position, BannerType type) {
    State& s = *state_;
    // The same position and type reuse the view, even a hidden one, with no new load; a change in
    // either builds another.
    if (s.banner && s.bannerPosition == position && s.bannerType == type) {
        s.banner->Show();
        return;
    }
    if (s.banner) s.banner->Destroy();
    s.bannerPosition = position;
    s.bannerType = type;
    AdPosition where = AdPosition::Bottom;
    ToNetworkPosition(position, where);
    AdSize size;
    ToNetworkSize(type, {}, 1280, size);
    s.banner = BannerView::Create(s.config.bannerUnit, size, where);
    // Handlers are set before LoadAd so that an early event is not missed. The owner's callback is
    // looked up when the event arrives, so it can be set or replaced after the banner is made.
    s.banner->OnBannerAdLoaded = s.OnMain([](State& st) {
        if (st.owner->onBannerLoaded) st.owner->onBannerLoaded();
    });
    s.banner->OnAdClicked = s.OnMain([](State& st) {
        if (st.owner->onBannerClicked) st.owner->onBannerClicked();
    });
    s.banner->LoadAd({});
}

void AdMediation::HideBanner() {
    if (state_->banner) state_->banner->Hide();
}

bool AdMediation::bannerShown() const {
    return state_->banner && state_->banner->IsShown();
}

const AdMediationConfig& AdMediation::config() const {
    return state_->config;
}

bool AdMediation::ToNetworkPosition(BannerPosition position, AdPosition& out) {
    switch (position) {
        case BannerPosition::Bottom:
            out = AdPosition::Bottom;
            return true;
        case BannerPosition::BottomLeft:
            out = AdPosition::BottomLeft;
            return true;
        case BannerPosition::BottomRight:
            out = AdPosition::BottomRight;
            return true;
        case BannerPosition::Center:
            out = AdPosition::Center;
            return true;
        case BannerPosition::Top:
            out = AdPosition::Top;
            return true;
        case BannerPosition::TopLeft:
            out = AdPosition::TopLeft;
            return true;
        case BannerPosition::TopRight:
            out = AdPosition::TopRight;
            return true;
        case BannerPosition::Custom:
            out = AdPosition::Custom;
            return true;
        // These leave the switch for the fallback below, as would a position newly added to the
        // enum until it gets its own case.
        case BannerPosition::CenterLeft:
        case BannerPosition::CenterRight:
            break;
    }
    out = AdPosition::Top;
    return false;
}

bool AdMediation::ToNetworkSize(BannerType type, Vector2 customSize, int screenWidth, AdSize& out) {
    switch (type) {
        case BannerType::Banner:
            out = AdSize::Banner();
            return true;
        case BannerType::Custom:
            // The cast cuts fractions: 320.9 by 50.5 becomes 320 by 50.
            out = {static_cast<int>(customSize.x), static_cast<int>(customSize.y)};
            return true;
        case BannerType::Adaptive:
            out = AdSize::AnchoredAdaptive(screenWidth);
            return true;
        case BannerType::IABBanner:
            out = AdSize::IABBanner();
            return true;
        case BannerType::Leaderboard:
            out = AdSize::Leaderboard();
            return true;
        case BannerType::MediumRectangle:
            out = AdSize::MediumRectangle();
            return true;
        case BannerType::SmartBanner:
            break;
    }
    out = AdSize::Banner();
    return false;
}

}  // namespace stel

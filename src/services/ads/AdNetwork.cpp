/*
 * Simulates an ad SDK on a clock that moves only in Advance. Post files a job with a due time;
 * Advance moves the clock, steps the advert on screen, then hands the due jobs to the worker in a
 * fixed order and waits for them. Start-up, opening, reward, close and app-state events share that
 * one timer list, so due time and then posting order decide which comes first.
 */
#include "services/ads/AdNetwork.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "services/ads/BannerView.h"

namespace stel {

// settings is declared before rng_, so it is filled by the time the seed is needed. Changing
// settings.seed later does not reseed.
AdNetwork::AdNetwork() : rng_(settings.seed) {}

AdNetwork::~AdNetwork() = default;

AdNetwork& AdNetwork::Get() {
    return Engine::Get().GetSystem<AdNetwork>();
}

void AdNetwork::Initialize(std::function<void(const InitializationStatus&)> done) {
    const bool ready = settings.mode != AdsMode::Off;
    initialized_ = true;
    InitializationStatus status{{kAdapterName, {ready, ready ? "Ready" : "Adverts are switched off"}}};
    Post([done = std::move(done), status] { done(status); }, settings.loadLatencySeconds);
}

void AdNetwork::Post(std::function<void()> job, double delay) {
    std::lock_guard lock(timersMutex_);
    timers_.push_back({clock_ + std::max(delay, 0.0), nextOrder_++, std::move(job)});
}

std::optional<AdError> AdNetwork::DrawLoadOutcome() {
    if (settings.mode == AdsMode::Off) return AdError{AdErrorCode::InternalError, "Adverts are switched off"};
    if (settings.mode == AdsMode::Test) return std::nullopt;
    if (settings.loadError) return AdError{*settings.loadError, "The network refused the request"};
    // Drawn only in On mode without a forced error, so other loads leave the random sequence where
    // it was. The draw lies in [0, 1): a fillRate of 1 fills each time, 0 not at all.
    const bool filled = std::uniform_real_distribution<double>(0.0, 1.0)(rng_) < settings.fillRate;
    if (!filled) return AdError{AdErrorCode::NoFill, "No fill"};
    return std::nullopt;
}

AdShowing* AdNetwork::Present(AdFormat format, std::function<void()> onOpened, std::function<void()> onReward,
                              std::function<void()> onClosed) {
    if (showing_) return nullptr;
    showing_ = std::make_unique<AdShowing>();
    AdShowing& s = *showing_;
    s.format = format;
    s.rewarded = format == AdFormat::Rewarded || format == AdFormat::RewardedInterstitial;
    s.test = settings.mode == AdsMode::Test;
    s.sequence = shown_++;
    s.countdownSeconds = s.rewarded ? settings.videoSeconds : settings.interstitialSeconds;
    s.autoCloseSeconds = settings.autoCloseSeconds;
    s.onReward = std::move(onReward);
    s.onClosed = std::move(onClosed);
    if (onOpened) Post(std::move(onOpened));
    return showing_.get();
}

void AdNetwork::CloseShowing() {
    if (!showing_) return;
    // Taking it out of showing_ first lets another advert be presented by the time onClosed runs.
    // If the countdown was not finished, onReward is dropped with it.
    std::unique_ptr<AdShowing> done = std::move(showing_);
    if (done->onClosed) Post(std::move(done->onClosed));
}

int AdNetwork::SubscribeAppState(std::function<void(AppState)> listener) {
    appStateListeners_[nextListener_] = std::move(listener);
    return nextListener_++;
}

void AdNetwork::UnsubscribeAppState(int id) {
    appStateListeners_.erase(id);
}

void AdNetwork::RaiseAppState(AppState state) {
    // The listener is copied into the job, so a notice already posted still arrives after
    // UnsubscribeAppState.
    for (const auto& entry : appStateListeners_)
        Post([listener = entry.second, state] { listener(state); });
}

void AdNetwork::Track(const std::shared_ptr<BannerView>& view) {
    std::erase_if(banners_, [](const std::weak_ptr<BannerView>& b) { return b.expired(); });
    banners_.push_back(view);
}

std::vector<std::shared_ptr<BannerView>> AdNetwork::ShownBanners() {
    std::vector<std::shared_ptr<BannerView>> out;
    for (const auto& weak : banners_)
        if (auto view = weak.lock(); view && view->IsShown()) out.push_back(view);
    return out;
}

void AdNetwork::FrameEnd() {
    Advance(Time::unscaledDeltaTime);
}

void AdNetwork::Flush() {
    Advance(0.0);
}

void AdNetwork::Advance(double seconds) {
    clock_ += seconds;
    if (showing_) {
        AdShowing& s = *showing_;
        s.elapsed_ += seconds;
        if (s.rewarded && !s.rewardEarned_ && s.elapsed_ >= s.countdownSeconds) {
            s.rewardEarned_ = true;
            if (s.onReward) Post(std::move(s.onReward), settings.rewardDelaySeconds);
        }
        // By default a rewarded card pays at 5 seconds and closes at 10, while an interstitial
        // closes at 8. This stays the last use of s, because closing destroys it.
        if (s.elapsed_ >= s.countdownSeconds + s.autoCloseSeconds) CloseShowing();
    }
    std::vector<Timer> due;
    {
        std::lock_guard lock(timersMutex_);
        // Jobs not yet due stay at the front. The small margin absorbs rounding: ten steps of 0.1
        // sum to just under 1.0, and a job due at 1.0 still runs.
        auto split = std::stable_partition(timers_.begin(), timers_.end(),
                                           [this](const Timer& t) { return t.due > clock_ + 1e-9; });
        due.assign(std::make_move_iterator(split), std::make_move_iterator(timers_.end()));
        timers_.erase(split, timers_.end());
    }
    std::sort(due.begin(), due.end(), [](const Timer& a, const Timer& b) {
        return a.due != b.due ? a.due < b.due : a.order < b.order;
    });
    // Run outside the lock, since a job may itself call Post; what it posts waits for the next
    // Advance, even with no delay.
    for (Timer& t : due)
        worker_.Post(std::move(t.job));
    worker_.WaitIdle();
}

}  // namespace stel

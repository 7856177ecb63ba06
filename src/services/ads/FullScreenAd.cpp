/*
 * Loads full-screen adverts and presents each at most once. Load draws the outcome at once and
 * posts either the advert or the error to the callback. Show marks the advert as used, then gives
 * the network one callback each for opening, reward and closing; a refusal is posted as the
 * failure event.
 */
#include "services/ads/FullScreenAd.h"

#include "services/ads/AdNetwork.h"

namespace stel {

void FullScreenAd::Load(AdFormat format, const std::string& adUnit, const AdRequest&, LoadCallback done) {
    AdNetwork& network = AdNetwork::Get();
    std::optional<AdError> error = network.DrawLoadOutcome();
    auto ad = error ? nullptr : std::make_shared<FullScreenAd>(format, adUnit);
    network.Post([done = std::move(done), ad, error] { done(ad, error); },
                 network.settings.loadLatencySeconds);
}

void FullScreenAd::Show(std::function<void(Reward)> onReward) {
    AdNetwork& network = AdNetwork::Get();
    auto self = shared_from_this();
    // The job stores only the pointer to the reason, so callers must pass text that outlives it,
    // such as a string literal.
    auto fail = [self, &network](const char* why) {
        network.Post([self, why] {
            if (self->OnAdFullScreenContentFailed && !self->destroyed_)
                self->OnAdFullScreenContentFailed({AdErrorCode::ShowFailed, why});
        });
    };
    if (!CanShowAd()) return fail("The advert was shown already or destroyed");
    // Set before the remaining checks, so an advert that fails to present is used up too.
    shown_ = true;
    if (network.settings.failToShow) return fail("The advert could not be presented");
    // Taking a pointer to the member means the handler is looked up when the event fires, not when
    // Show runs.
    auto raise = [self](std::function<void()> FullScreenAd::*event) {
        return [self, event] {
            if ((*self).*event && !self->destroyed_) ((*self).*event)();
        };
    };
    auto opened = [self] {
        if (self->destroyed_) return;
        if (self->OnAdFullScreenContentOpened) self->OnAdFullScreenContentOpened();
        if (self->OnAdImpressionRecorded) self->OnAdImpressionRecorded();
        // The value is in micros: 1000 is 0.001 dollars.
        if (self->OnAdPaid) self->OnAdPaid({1000, "USD"});
    };
    auto rewarded = [self, onReward = std::move(onReward)] {
        if (onReward && !self->destroyed_) onReward(Reward{});
    };
    if (!network.Present(format_, opened, rewarded, raise(&FullScreenAd::OnAdFullScreenContentClosed)))
        fail("Another advert is on screen");
}

}  // namespace stel

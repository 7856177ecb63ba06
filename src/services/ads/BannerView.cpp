/*
 * Creates banner views that the ad network keeps track of, and fills them. The load's outcome is
 * drawn when LoadAd is called, but a job posted with the configured latency reports it. That job
 * raises the events itself and leaves the loaded flag to the main thread.
 */
#include "services/ads/BannerView.h"

#include "engine/core/MainThreadDispatcher.h"
#include "services/ads/AdNetwork.h"

namespace stel {

std::shared_ptr<BannerView> BannerView::Create(const std::string& adUnit, AdSize size, AdPosition position,
                                               Vector2 customPosition) {
    auto view = std::make_shared<BannerView>(adUnit, size, position, customPosition);
    AdNetwork::Get().Track(view);
    return view;
}

void BannerView::LoadAd(const AdRequest& request) {
    request_ = request;
    AdNetwork& network = AdNetwork::Get();
    std::optional<AdError> error = network.DrawLoadOutcome();
    // The job shares ownership, so the view lives until it has run; this needs a view held by a
    // shared_ptr, as Create makes it.
    auto self = shared_from_this();
    network.Post(
        [self, error] {
            if (self->destroyed_) return;
            if (error) {
                if (self->OnBannerAdLoadFailed) self->OnBannerAdLoadFailed(*error);
                return;
            }
            // The view's own state belongs to the main thread, like the screen it is drawn on.
            MainThreadDispatcher::Enqueue([self] { self->loaded_ = true; });
            // loaded() may still be false in these handlers, since the flag's job waits in the
            // main-thread queue.
            if (self->OnBannerAdLoaded) self->OnBannerAdLoaded();
            if (self->OnAdImpressionRecorded) self->OnAdImpressionRecorded();
        },
        network.settings.loadLatencySeconds);
}

}  // namespace stel

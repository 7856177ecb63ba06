#pragma once
// A full-screen advert of the ad network SDK: interstitial, rewarded video, rewarded interstitial or
// app-open. Load hands one over when it has loaded; it shows once. Set the event handlers before
// showing; they are raised on the SDK's thread.
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "services/ads/AdTypes.h"

namespace stel {

class FullScreenAd : public std::enable_shared_from_this<FullScreenAd> {
public:
    // Receives the advert, or null and the error, on the SDK's thread.
    using LoadCallback = std::function<void(std::shared_ptr<FullScreenAd>, std::optional<AdError>)>;

    static void Load(AdFormat format, const std::string& adUnit, const AdRequest& request, LoadCallback done);

    AdFormat format() const { return format_; }
    std::string responseInfo() const { return "house advert for " + adUnit_; }
    // Loaded, not shown yet and not destroyed.
    bool CanShowAd() const { return !shown_ && !destroyed_; }
    // Puts the advert on screen (main thread); a rewarded one calls onReward when watched to its end.
    void Show(std::function<void(Reward)> onReward = {});
    void Destroy() { destroyed_ = true; }

    std::function<void()> OnAdFullScreenContentOpened;
    std::function<void()> OnAdFullScreenContentClosed;
    std::function<void(const AdError&)> OnAdFullScreenContentFailed;
    std::function<void()> OnAdImpressionRecorded;
    std::function<void(const AdValue&)> OnAdPaid;

    FullScreenAd(AdFormat format, std::string adUnit) : format_(format), adUnit_(std::move(adUnit)) {}

private:
    AdFormat format_;
    std::string adUnit_;
    bool shown_ = false;
    std::atomic<bool> destroyed_ = false;
};

}  // namespace stel

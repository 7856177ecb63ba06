#pragma once
// A banner or medium-rectangle view of the ad network SDK. It exists from its creation; LoadAd fills
// it later, and a loaded view shows at once until hidden. The events are raised on the SDK's thread;
// set them before loading.
#include <atomic>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "services/ads/AdTypes.h"

namespace stel {

class BannerView : public std::enable_shared_from_this<BannerView> {
public:
    static std::shared_ptr<BannerView> Create(const std::string& adUnit, AdSize size, AdPosition position,
                                              Vector2 customPosition = {});

    void LoadAd(const AdRequest& request);
    void Show() { hidden_ = false; }
    void Hide() { hidden_ = true; }
    void SetPosition(AdPosition position) { position_ = position; }
    // Unloads it for good; no event follows.
    void Destroy() { destroyed_ = true; }
    // Loaded, not hidden and not destroyed (main thread).
    bool IsShown() const { return loaded_ && !hidden_ && !destroyed_; }
    bool loaded() const { return loaded_; }
    bool destroyed() const { return destroyed_; }
    const std::string& adUnit() const { return adUnit_; }
    AdSize size() const { return size_; }
    AdPosition position() const { return position_; }
    const AdRequest& lastRequest() const { return request_; }

    std::function<void()> OnBannerAdLoaded;
    std::function<void(const AdError&)> OnBannerAdLoadFailed;
    std::function<void(const AdValue&)> OnAdPaid;
    std::function<void()> OnAdImpressionRecorded;
    std::function<void()> OnAdClicked;
    std::function<void()> OnAdFullScreenContentOpened;
    std::function<void()> OnAdFullScreenContentClosed;

    BannerView(std::string adUnit, AdSize size, AdPosition position, Vector2 customPosition)
        : adUnit_(std::move(adUnit)), size_(size), position_(position), customPosition_(customPosition) {}

private:
    std::string adUnit_;
    AdSize size_;
    AdPosition position_;
    Vector2 customPosition_;
    AdRequest request_;
    bool loaded_ = false;  // main thread
    bool hidden_ = false;  // main thread
    std::atomic<bool> destroyed_ = false;
};

}  // namespace stel

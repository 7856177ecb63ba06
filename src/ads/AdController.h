#pragma once
// Turns a game state into the full-screen advert of the in-house plugin for that state.
#include <functional>
#include <vector>

#include "ads/AdConstants.h"
#include "engine/core/MonoBehaviour.h"

namespace stel {

class AdController : public MonoBehaviour {
public:
    static inline Ref<AdController> instance;

    // The pause state alternates: a static interstitial while odd, a video one while even.
    int staticAdCount = 1;
    std::vector<std::function<void()>> noVideoListeners;

    void Awake() override;
    void ShowFullScreenAd(AdConstants::States state);
    void ShowBannerAd();
    void NoRewardedAdAvailable();
};

}  // namespace stel

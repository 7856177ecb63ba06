#pragma once
// How the simulated ad network behaves: whether it serves adverts at all, how often a load fills, how
// long loads take, what fails. Read from the build's settings; tests set the fields directly.
#include <optional>

#include "services/ads/AdTypes.h"

namespace stel {

enum class AdsMode {
    On,    // house adverts, served by the rules below
    Test,  // always filled at once, the card marked as a test advert
    Off    // no adapter starts, nothing ever loads
};

struct AdNetworkSettings {
    AdsMode mode = AdsMode::On;
    double fillRate = 1.0;                 // chance that a load is filled
    double loadLatencySeconds = 1.0;       // game seconds a load or the start-up takes
    std::optional<AdErrorCode> loadError;  // every load fails with this code
    bool failToShow = false;               // a loaded advert fails when shown
    double videoSeconds = 5.0;             // a rewarded advert pays when watched this long
    double interstitialSeconds = 3.0;      // the countdown of an interstitial or app-open card
    double autoCloseSeconds = 5.0;         // a card closes itself this long after its countdown
    double rewardDelaySeconds = 0.0;       // the earned reward reaches the game this much later
    unsigned seed = 1;                     // of the fill draws

    // From the settings "adsMode" ("on", "test", "off"), "adFillRate", "adLoadLatency",
    // "adLoadError" (an error code), "adFailToShow" (0 or 1), "adVideoSeconds",
    // "adInterstitialSeconds", "adAutoCloseSeconds", "adRewardDelay".
    static AdNetworkSettings FromSettings();
};

}  // namespace stel

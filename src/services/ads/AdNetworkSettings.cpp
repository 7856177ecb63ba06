/*
 * Fills the simulated network's settings by name, each number falling back to a default when it is
 * not set; seed is not read and keeps its default of 1.
 */
#include "services/ads/AdNetworkSettings.h"

#include "engine/platform/Settings.h"

namespace stel {

AdNetworkSettings AdNetworkSettings::FromSettings() {
    AdNetworkSettings s;
    const std::string mode = Settings::GetString("adsMode", "on");
    // Only the exact words off and test are recognised; any other text means On.
    s.mode = mode == "off" ? AdsMode::Off : mode == "test" ? AdsMode::Test : AdsMode::On;
    s.fillRate = Settings::GetNumber("adFillRate", s.fillRate);
    s.loadLatencySeconds = Settings::GetNumber("adLoadLatency", s.loadLatencySeconds);
    // -1 stands for not set, since 0 is accepted as a code. A number outside 0 to NoFill leaves
    // loadError empty, so no failure is forced.
    const double error = Settings::GetNumber("adLoadError", -1.0);
    if (error >= 0.0 && error <= static_cast<double>(AdErrorCode::NoFill))
        s.loadError = static_cast<AdErrorCode>(static_cast<int>(error));
    s.failToShow = Settings::GetNumber("adFailToShow", 0.0) != 0.0;
    s.videoSeconds = Settings::GetNumber("adVideoSeconds", s.videoSeconds);
    s.interstitialSeconds = Settings::GetNumber("adInterstitialSeconds", s.interstitialSeconds);
    s.autoCloseSeconds = Settings::GetNumber("adAutoCloseSeconds", s.autoCloseSeconds);
    s.rewardDelaySeconds = Settings::GetNumber("adRewardDelay", s.rewardDelaySeconds);
    return s;
}

}  // namespace stel

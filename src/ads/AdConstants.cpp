/*
 * Looks up ad identifiers in the build's settings and puts the shared static ad flags back to
 * their initial values.
 */
#include "ads/AdConstants.h"

#include "engine/platform/Settings.h"

namespace stel {

std::string AdConstants::Identifier(const std::string& settingName) {
    return Settings::GetString(settingName, settingName);
}

void AdConstants::ResetToStartValues() {
    sawRewardedAd = sawCompleteRewardedAd = isRewardedAd = shouldShowRateMenu = false;
    currentState = States::Default;
}

}  // namespace stel

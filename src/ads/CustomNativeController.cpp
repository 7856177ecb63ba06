/*
 * Decides once, when the screen opens, between the medium rectangle and the placeholder; a load
 * that finishes later does not swap them until the screen is enabled again.
 */
#include "ads/CustomNativeController.h"

#include "ads/AdsManager.h"
#include "match/MConstants.h"

namespace stel {

void CustomNativeController::OnEnable() {
    AdsManager* ads = AdsManager::instance.get();
    if (ads) ads->RemoveBanner();
    const bool mrec = MConstants::ISNATIVE_AD_LOADED && ads;
    if (mrec) ads->ShowHideNativeAd(true);
    SetActiveIfAlive(CustomNativeAd, !mrec);
}

void CustomNativeController::OnDisable() {
    AdsManager* ads = AdsManager::instance.get();
    if (!ads) return;
    ads->ShowHideNativeAd(false);
    ads->RequestBanner();
}

}  // namespace stel

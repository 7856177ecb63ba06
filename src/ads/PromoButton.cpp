#include "ads/PromoButton.h"

#include <vector>

#include "ads/AdsManager.h"
#include "ads/PromoController.h"
#include "analytics/LumenAnalyticsScript.h"
#include "engine/core/Random.h"
#include "engine/platform/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace stel {

void PromoButton::OnEnable() {
    if (removeBanner && AdsManager::instance) AdsManager::instance->RemoveBanner();
    if (button && !clickAttached_) {
        button->onClick.AddListener([self = Ref<PromoButton>(this)] {
            if (self) self->OnClick();
        });
        clickAttached_ = true;
    }
    Pick();
}

void PromoButton::OnDisable() {
    if (removeBanner && AdsManager::instance) AdsManager::instance->RequestBanner();
}

// The draw is made among the games that have the icon wanted, so it never loops; a wide button with
// no wide icon in the catalogue shows a square one, and an empty catalogue leaves the button bare.
void PromoButton::Pick() {
    const std::vector<AdsList>& games = PromoController::Catalogue();
    std::vector<int> candidates;
    for (int i = 0; i < static_cast<int>(games.size()); ++i)
        if (!RectangleIcon || games[i].RectangleIcon) candidates.push_back(i);
    if (candidates.empty())
        for (int i = 0; i < static_cast<int>(games.size()); ++i)
            candidates.push_back(i);
    if (candidates.empty()) {
        randomIndex = -1;
        bundleID.clear();
        if (myIconImage) myIconImage->sprite = nullptr;
        return;
    }
    randomIndex = candidates[Random::Range(0, static_cast<int>(candidates.size()))];
    const AdsList& game = games[randomIndex];
    bundleID = game.BundleId;
    promoName = game.Name;
    if (myIconImage)
        myIconImage->sprite = RectangleIcon && game.RectangleIcon ? game.RectangleIcon : game.Icon;
}

void PromoButton::OnClick() {
    if (bundleID.empty()) return;
    Application::OpenURL(PromoController::StoreLink(bundleID));
    Invoke("Pick", 2.0f, [this] { Pick(); });
    if (LumenAnalyticsScript::instance) LumenAnalyticsScript::instance->AddQuantaEvent("PromoClick");
}

}  // namespace stel

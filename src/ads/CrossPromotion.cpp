/*
 * Puts a randomly picked game on the panel and picks again on a timer. Enabling the panel removes
 * the banner and makes the first pick; disabling it asks for the banner again.
 */
#include "ads/CrossPromotion.h"

#include "ads/AdsManager.h"
#include "ads/PromoController.h"
#include "engine/core/Random.h"
#include "engine/platform/Application.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace stel {

void CrossPromotion::OnEnable() {
    if (AdsManager::instance) AdsManager::instance->RemoveBanner();
    Pick();
}

void CrossPromotion::OnDisable() {
    if (AdsManager::instance) AdsManager::instance->RequestBanner();
}

// An empty catalogue shows nothing and stops the rotation.
void CrossPromotion::Pick() {
    const auto& games = PromoController::Catalogue();
    if (games.empty()) return;
    randomIndex = Random::Range(0, static_cast<int>(games.size()));
    const AdsList& game = games[randomIndex];
    if (myIconImage) myIconImage->sprite = game.Icon;
    if (rectangleImage) {
        rectangleImage->sprite = game.RectangleIcon;
        rectangleImage->gameObject()->SetActive(game.RectangleIcon != nullptr);  // no blank frame
    }
    SetTextIfAlive(gameName, game.Name);
    SetTextIfAlive(punchLine, game.PunchLine);
    SetTextIfAlive(rating, game.Rating);
    // Kept in step with the card, so Install opens the store page of the game on display.
    bundleID = game.BundleId;
    // Each pick arranges the next one, which is why returning early above ends the rotation.
    Invoke("Pick", kRotateSeconds, [this] { Pick(); });
}

void CrossPromotion::Install() {
    // Without a bundle identifier there is no store page to open, and the button just closes the
    // panel.
    if (!bundleID.empty()) Application::OpenURL(PromoController::StoreLink(bundleID));
    Close();
}

void CrossPromotion::Close() {
    Destroy(gameObject());
}

}  // namespace stel

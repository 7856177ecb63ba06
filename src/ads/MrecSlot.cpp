/*
 * Polls the ad network's rectangle banner each frame and mirrors its visibility onto the house
 * advert. Update calls Fill only on the change from hidden to shown, and OnDisable resets that
 * state, so re-enabling can fill again.
 */
#include "ads/MrecSlot.h"

#include "ads/AdsManager.h"
#include "ads/MrecLoader.h"
#include "ads/PromoController.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/ads/BannerView.h"

namespace stel {

namespace {
bool NetworkShowsMrec() {
    AdsManager* ads = AdsManager::instance.get();
    MrecLoader* loader = ads ? ads->mrecLoader.get() : nullptr;
    return loader && loader->banner && loader->banner->IsShown();
}
}  // namespace

void MrecSlot::Update() {
    const bool shown = NetworkShowsMrec();
    if (shown && !shown_) Fill();
    shown_ = shown;
    SetActiveIfAlive(mrec, shown);
}

void MrecSlot::OnDisable() {
    shown_ = false;
    SetActiveIfAlive(mrec, false);
}

void MrecSlot::Fill() {
    const auto& games = PromoController::Catalogue();
    if (games.empty()) return;
    // With 3 games, counts 0, 1, 2, 3 pick entries 0, 1, 2, 0.
    const AdsList& game = games[static_cast<size_t>(shownCount_++) % games.size()];
    if (icon) icon->sprite = game.Icon;
    SetTextIfAlive(gameName, game.Name);
    SetTextIfAlive(punchLine, game.PunchLine);
}

}  // namespace stel

/*
 * Maps a game state to one kind of full-screen advert and hands the request to NimboAdListener;
 * the states that have no advert are recorded and otherwise ignored.
 */
#include "ads/AdController.h"

#include "ads/NimboAdListener.h"
#include "analytics/CorvuAnalysisManager.h"

namespace stel {

void AdController::Awake() {
    instance = this;
}

void AdController::ShowFullScreenAd(AdConstants::States state) {
    using S = AdConstants::States;
    // Recorded before the plugin check, so the state is current even when there is no plugin to
    // show anything.
    AdConstants::currentState = state;
    NimboAdListener* plugin = NimboAdListener::instance.get();
    if (!plugin) return;
    switch (state) {
        case S::OnGameOver:
        case S::OnHalfSummaryMenu:
            plugin->ShowVideoAd();
            break;
        case S::OnMainMenu:
            plugin->ShowStaticAd();
            break;
        case S::OnRewarded:
            plugin->ShowRewardedAd();
            break;
        case S::OnPause:
            // The count starts at 1, so the first pause shows a static advert, the second (2) a
            // video and the third (3) a static one again.
            if (staticAdCount % 2 == 1)
                plugin->ShowStaticAd();
            else
                plugin->ShowVideoAd();
            staticAdCount += 1;
            break;
        case S::OnPlaying:
        case S::OnBecomeActive:
        case S::OnMoreGames:
        case S::Default:
        case S::InternetCheck:
            break;
    }
}

void AdController::ShowBannerAd() {
    if (NimboAdListener::instance) NimboAdListener::instance->ShowBannerAd();
}

void AdController::NoRewardedAdAvailable() {
    // The loop walks the live vector, so a listener must not add or remove entries while it is
    // being called.
    for (const auto& listener : noVideoListeners)
        if (listener) listener();
    if (CorvuAnalysisManager::Instance) CorvuAnalysisManager::Instance->AdAnalysis("NO_REWARD");
}

}  // namespace stel

#include "ads/AdOverlay.h"

#include <cmath>

#include "ads/PromoController.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/ads/AdNetwork.h"

namespace stel {

namespace {
// The promoted game a card shows: the catalogue in turn.
const AdsList* GameFor(int sequence) {
    const auto& games = PromoController::Catalogue();
    if (games.empty()) return nullptr;
    // Wraps round the catalogue: with 3 games, sequence 7 gives index 1.
    return &games[static_cast<size_t>(sequence) % games.size()];
}
}  // namespace

// A rewarded advert counts down to its reward; an interstitial to the moment it closes on its own.
std::string AdOverlay::CountdownText(const AdShowing& showing) {
    if (showing.rewarded) {
        const int seconds = static_cast<int>(std::ceil(showing.remaining()));
        return seconds > 0 ? "Reward in " + std::to_string(seconds) : "Reward earned";
    }
    const int seconds = static_cast<int>(std::ceil(showing.closesIn()));
    return seconds > 0 ? "Ends in " + std::to_string(seconds) : "";
}

void AdOverlay::Update() {
    AdNetwork& network = AdNetwork::Get();
    const AdShowing* showing = network.showing();
    if (showing && showing->sequence != filledSequence_) Fill(*showing);
    SetActiveIfAlive(card, showing != nullptr);
    if (showing) SetTextIfAlive(countdownText, CountdownText(*showing));
}

void AdOverlay::Fill(const AdShowing& showing) {
    filledSequence_ = showing.sequence;
    std::string kind = showing.rewarded ? "REWARDED ADVERT" : "ADVERT";
    if (showing.test) kind = "TEST " + kind;
    SetTextIfAlive(kindText, kind);
    const AdsList* game = GameFor(showing.sequence);
    // With an empty catalogue the card still gets a title, while slogan and icon are cleared of
    // what an earlier showing left there.
    SetTextIfAlive(gameName, game ? game->Name : "Stelmark");
    SetTextIfAlive(punchLine, game ? game->PunchLine : "");
    if (icon) icon->sprite = game ? game->Icon : nullptr;
}

// A window may report itself restored when it first opens; only a return from the background counts.
void AdOverlay::OnApplicationPause(bool paused) {
    if (!paused && !inBackground_) return;
    inBackground_ = paused;
    AdNetwork::Get().RaiseAppState(paused ? AppState::Background : AppState::Foreground);
}

void AdOverlay::Close() {
    AdNetwork::Get().CloseShowing();
}

}  // namespace stel

#include "match_ui/OnlineUIController.h"

#include "engine/audio/AudioSource.h"
#include "engine/ui/Text.h"
#include "match/GamePlayController.h"
#include "match/Level.h"
#include "match/MultiPlayerGame.h"
#include "match_ui/HudMenuManager.h"

namespace stel {

// The wind is shown again after every shot, ready for the next: drawn anew when a round begins.
OnlineUIController* OnlineUIController::Of(const GamePlayController* game) {
    return game ? dynamic_cast<OnlineUIController*>(game->onlineUIController.get()) : nullptr;
}

// The wind shows once the first hand-over brings it.
void OnlineUIController::InitData(Level* currentData) {
    currentLevelData = currentData;
    changeWindSettings = true;
    RefreshData();
}

void OnlineUIController::RefreshData() {
    if (roundText) roundText->text = std::to_string(currentRound) + "/" + std::to_string(MaxRound);
}

void OnlineUIController::ShowShotPopup(int score, bool isPlayer) {
    if (score > 0) {
        // Every possible score has its clip; a missing one is skipped rather than read past the end.
        if (audioSource && score <= static_cast<int>(CountingSoundArray.size()))
            audioSource->PlayOneShot(CountingSoundArray[score - 1]);
        if (ScoreAnimationText) ScoreAnimationText->text = std::to_string(score);
        HudMenuManager::ShowScorePopup(ScoreAnimation);
        return;
    }
    if (missShot) missShot->SetActive(true);
    if (isPlayer && audioSource && missshotAudio) audioSource->PlayOneShot(missshotAudio);
}

void OnlineUIController::OnTargetHit(int score, bool isPlayer) {
    // In rush mode the other shooter's hits neither pop up nor use a turn.
    if (MultiPlayerGame::isRushMode && !isPlayer) return;
    ShowShotPopup(score, isPlayer);
    changeWindSettings = false;
    // Two turns make a round, so the second, fourth and later even shots move it on. With MaxRound
    // 5 the tenth shot raises currentRound to 6, which ends a match outside rush mode.
    const int oldTurns = totalTurns++;
    if (oldTurns % 2 == 1) {
        changeWindSettings = true;
        currentRound += 1;
    }
    if (!MultiPlayerGame::isRushMode && currentRound == MaxRound + 1) {
        currentRound = MaxRound;
        if (GamePlayController::instance) GamePlayController::instance->OnGameOver();
    }
    SetWindValues();
    // The label waits 3.5 seconds, so the old round number stays up while the pop-up shows.
    Invoke("RefreshData", 3.5f, [this] { RefreshData(); });
}

// The wind is shown again after every shot. A versus turn's wind comes with its hand-over; a rush
// match, handed over once, draws a new one here when a round of two shots begins.
void OnlineUIController::SetWindValues() {
    HudMenuManager* hud = HudMenuManager::Current();
    const bool draw = changeWindSettings && MultiPlayerGame::isRushMode;
    if (hud && currentLevelData) hud->SetWindEffectValues(currentLevelData->maxTargetDeviation, draw);
}

void OnlineUIController::PrepareTurnWind() {
    if (changeWindSettings && currentLevelData)
        HudMenuManager::DrawWind(currentLevelData->maxTargetDeviation);
}

void OnlineUIController::ShowWind() {
    HudMenuManager* hud = HudMenuManager::Current();
    if (hud && currentLevelData) hud->SetWindEffectValues(currentLevelData->maxTargetDeviation, false);
}

}  // namespace stel

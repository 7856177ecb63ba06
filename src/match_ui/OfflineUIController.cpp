/*
 * Runs the score panel of a ladder match. InitData takes the level, settles its star thresholds
 * and draws the panel. Each shot then goes through OnTargetHit, which shows its pop-up, moves the
 * round and score on, and either refreshes the panel or ends the match. The score text, bar, win
 * test and stars read their thresholds from the level record, so InitData has to come first.
 */
#include "match_ui/OfflineUIController.h"

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "match/GamePlayController.h"
#include "match/Level.h"
#include "match/MConstants.h"
#include "match_ui/DecimalText.h"
#include "match_ui/HudMenuManager.h"

namespace stel {

OfflineUIController* OfflineUIController::Of(const GamePlayController* game) {
    return game ? dynamic_cast<OfflineUIController*>(game->OfflineUIController.get()) : nullptr;
}

void OfflineUIController::InitData(Level* currentData) {
    currentLevelData = currentData;
    std::vector<float>& thresholds = currentData->ScoreStarsText;
    // Bottle levels derive stars 1 and 2 from the top score; the shared level record keeps them.
    if (MConstants::CurrentGameMode == MConstants::GAME_MODES::BOTTLE && thresholds.size() >= 3) {
        // A top score of 50 gives 35 and 42, as 42.5 is cut to a whole number.
        thresholds[0] = std::trunc(70.0f * thresholds[2] / 100.0f);
        thresholds[1] = std::trunc(85.0f * thresholds[2] / 100.0f);
    }
    for (size_t i = 0; i < ScoreStarsText.size() && i < thresholds.size(); ++i)
        SetTextIfAlive(ScoreStarsText[i], DecimalText::Shortest(thresholds[i]));
    if (ScoreProgressBar) ScoreProgressBar->fillAmount = 0.0f;
    MaxRound = currentData->TotalRound;
    SetWindValues();
    RefreshData();
    SetTextIfAlive(DistanceText, std::to_string(currentData->Distance));
    if (MConstants::CurrentLevelNumber == 3) SetActiveIfAlive(levelReward, true);
}

float OfflineUIController::LastThreshold() const {
    return currentLevelData && !currentLevelData->ScoreStarsText.empty()
               ? currentLevelData->ScoreStarsText.back()
               : 0.0f;
}

void OfflineUIController::RefreshData() {
    SetTextIfAlive(roundText, std::to_string(currentRound) + "/" + std::to_string(MaxRound));
    const float top = LastThreshold();
    SetTextIfAlive(ScoreText, DecimalText::Shortest(currentScore) + "/" + DecimalText::Shortest(top));
    if (ScoreProgressBar) ScoreProgressBar->fillAmount = top > 0.0f ? currentScore / top : 0.0f;
    if (currentLevelData && !currentLevelData->ScoreStarsText.empty() &&
        currentScore >= currentLevelData->ScoreStarsText.front())
        StartCoroutine(StarRoutine());
}

void OfflineUIController::ShowShotPopup(int score) {
    if (score > 0) {
        // Clips start at score 1, so a score of 3 plays entry 2. A score past the end of the array
        // still pops up, without a sound.
        if (audioSource && static_cast<int>(CountingSoundArray.size()) >= score)
            audioSource->PlayOneShot(CountingSoundArray[score - 1]);
        SetTextIfAlive(ScoreAnimationText, std::to_string(score));
        HudMenuManager::ShowScorePopup(ScoreAnimation);
    } else {
        SetActiveIfAlive(missShot, true);
        if (audioSource && missshotAudio) audioSource->PlayOneShot(missshotAudio);
    }
}

void OfflineUIController::OnTargetHit(int score) {
    ShowShotPopup(score);
    // A ladder HUD given no level (a versus level turned ladder by a leaver) has nothing to score against.
    if (!currentLevelData) return;
    currentRound += 1;
    currentScore += static_cast<float>(score);
    // Play goes on while a round is left and the top threshold is not reached. With MaxRound 5,
    // the fifth shot raises currentRound to 6 and ends the match.
    if (currentRound <= MaxRound && currentScore < LastThreshold()) {
        RefreshData();
        return;
    }
    const std::vector<float>& thresholds = currentLevelData->ScoreStarsText;
    MConstants::isPlayerWin = !thresholds.empty() && currentScore >= thresholds.front();
    if (GamePlayController::instance) GamePlayController::instance->GameOverOffline();
    // Set back so that the label reads 5/5 and not 6/5 after the last round.
    currentRound = MaxRound;
    RefreshData();
}

void OfflineUIController::SetWindValues() {
    HudMenuManager* hud = HudMenuManager::Current();
    if (hud && currentLevelData) hud->SetWindEffectValues(currentLevelData->maxTargetDeviation, true);
}

Routine OfflineUIController::StarRoutine() {
    // Copied because the routine is suspended between stars, and currentLevelData can change
    // meanwhile.
    const std::vector<float> thresholds =
        currentLevelData ? currentLevelData->ScoreStarsText : std::vector<float>{};
    for (int i = 0; i < static_cast<int>(thresholds.size()); ++i) {
        // currentStars is raised before the wait, so a routine started by a later refresh skips
        // the stars already lit. With thresholds 70, 85 and 100 and a score of 90, two stars light
        // half a second apart.
        if (i < currentStars || currentScore < thresholds[i]) continue;
        currentStars = i + 1;
        if (i < static_cast<int>(StarArray.size())) SetActiveIfAlive(StarArray[i], true);
        co_await Wait(0.5f);
    }
    co_await Wait(0.001f);
}

}  // namespace stel

/*
 * Draws a level button from the profile's ladder for the current mode. RefreshState reduces that
 * ladder to a LadderState, derives the lock, free-unlock and selected marks from it, and passes
 * the star list on to ShowStars. It runs on enable and has to be called again when the frontier or
 * the mode changes.
 */
#include "progression/LevelUIController.h"

#include "ads/AdsManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "match/MConstants.h"
#include "match/MultiPlayerGame.h"
#include "profile/PlayerDataController.h"

namespace stel {

namespace {

// The stars pointer refers to a list inside the profile, so this is built for each refresh and not
// kept.
struct LadderState {
    int32_t lastUnlocked;
    int32_t selected;
    const std::vector<int32_t>* stars;
};

// Rush levels have no star list of their own and show the bottle ladder's.
LadderState LadderOf(const PlayerDataSerializeable& p) {
    using Mode = MConstants::GAME_MODES;
    // The mode is tested before the rush flag, so isRushMode matters only outside the multiplayer
    // and bottle modes.
    if (MConstants::CurrentGameMode == Mode::MULTI_PLAYER)
        return {p.LastUnlockedLevelMultiPlayer, p.currentSelectLevelMultiPlayer, &p.StarsListMultiplayer};
    if (MConstants::CurrentGameMode == Mode::BOTTLE)
        return {p.LastUnlockedLevelBottle, p.currentSelectBottleLevel, &p.StarsListBottle};
    if (MultiPlayerGame::isRushMode)
        return {p.LastUnlockedLevelRush, p.currentSelectRushLevel, &p.StarsListBottle};
    return {p.LastUnlockedLevel, p.currentSelectLevel, &p.StarsList};
}
}  // namespace

void LevelUIController::OnEnable() {
    playerData = PlayerDataController::Instance ? &PlayerDataController::Instance->playerData : nullptr;
    if (levelNoText) levelNoText->text = std::to_string(levelID);
    RefreshState();
}

void LevelUIController::ShowStars(const std::vector<int32_t>& stars, bool shown) {
    // Levels count from 1 and the list from 0, so level 3 reads stars[2]; a level beyond the list
    // has earned none.
    const int earned = levelID >= 1 && levelID <= static_cast<int>(stars.size()) ? stars[levelID - 1] : 0;
    for (int i = 0; i < static_cast<int>(starsList.size()); ++i) {
        const Ref<Image>& star = starsList[i];
        if (!star) continue;
        // With 2 earned out of three images, the sprites used are 0, 0 and 1.
        const size_t sprite = i < earned ? 0 : 1;
        if (sprite < starsSpriteList.size()) star->sprite = starsSpriteList[sprite];
        star->gameObject()->SetActive(shown);
    }
}

// The level just past the frontier can be opened by a rewarded video, offered only while one is ready.
void LevelUIController::RefreshState() {
    if (!playerData) return;
    const LadderState ladder = LadderOf(*playerData);
    const bool unlocked = levelID <= ladder.lastUnlocked;
    // With the frontier at 7, level 8 is offered while a video is ready and otherwise shows the
    // plain lock; level 9 shows the lock either way.
    const bool freeUnlock = !unlocked && levelID == ladder.lastUnlocked + 1 && AdsManager::instance &&
                            AdsManager::instance->isAdReady();
    SetActiveIfAlive(freeLockedImage, freeUnlock);
    SetActiveIfAlive(lockImage, !unlocked && !freeUnlock);
    SetActiveIfAlive(currentImage, unlocked && levelID == ladder.selected);
    if (levelButton) levelButton->interactable = unlocked || freeUnlock;
    ShowStars(*ladder.stars, unlocked);
}

}  // namespace stel

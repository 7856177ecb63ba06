/*
 * Computes fees and rewards by level band and resets the shared match values. Both amounts step up
 * at levels 6, 11 and 16.
 */
#include "match/MConstants.h"

namespace stel {

int32_t MConstants::GetMTEntryFee(int32_t n) {
    if (n < 6) return 100;
    if (n <= 10) return 200;
    if (n <= 15) return 300;
    return 400;
}

// Level 7 with 3 stars pays 100 + 3 * 100 = 400; no stars still pays 100.
int32_t MConstants::GetLevelReward(int32_t n, int32_t stars) {
    int32_t perStar = n < 6 ? 50 : n <= 10 ? 100 : n <= 15 ? 150 : 200;
    return 100 + stars * perStar;
}

void MConstants::ResetToStartValues() {
    // The store link and the name setting are carried across the reset.
    std::string rateUs = RATE_US;
    bool showName = isShowName;
    CurrentLevelNumber = 1;
    isTimeStart = isTimeOver = isRaceOver = isPlayerWin = false;
    isGamePlay = false;
    MultiPlayerLevel = 1;
    MultiPlayerSkinId = 0;
    DEAVITION = AI_DEAVITION = Angle = 0.0f;
    TARGET_SCALE = 0.5f;
    ISNATIVE_AD_LOADED = adViewed = isToShowAd = false;
    CurrentGameMode = GAME_MODES::SINGLE_PLAYER;
    isGameOver = READY_GO = isGameStarted = false;
    MatchFee = 100;
    RATE_US = rateUs;
    isShowName = showName;
}

}  // namespace stel

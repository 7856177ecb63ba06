#pragma once
// The process-wide match values the menus set before loading the match scene and the match reads.
#include <cstdint>
#include <string>

#include "util/GameNames.h"

namespace stel {

struct MConstants {
    enum class GAME_MODES : int32_t { FREE = 0, SINGLE_PLAYER = 1, MULTI_PLAYER = 2, BOTTLE = 3 };

    static inline int32_t CurrentLevelNumber = 1;
    static inline bool isTimeStart = false;
    static inline bool isTimeOver = false;
    static inline bool isRaceOver = false;
    static inline bool isPlayerWin = false;
    static inline float TIME_SCALE = 0.95f;
    static inline bool isAutoBrakeEnabled = false;
    static inline bool isRaceOverEnabled = false;
    static inline bool isGamePlay = false;
    static inline int32_t MultiPlayerLevel = 1;
    static inline int32_t MultiPlayerSkinId = 0;
    // Wind strength: sideways offset at the target, in world units before the target scale.
    static inline float DEAVITION = 0.0f;
    static inline float AI_DEAVITION = 0.0f;
    static inline float TARGET_SCALE = 0.5f;
    // Wind direction in degrees.
    static inline float Angle = 0.0f;
    static inline int32_t MAX_LEVELS = 30;
    static inline bool ISNATIVE_AD_LOADED = false;
    static inline bool adViewed = false;
    static inline bool isToShowAd = false;
    static inline GAME_MODES CurrentGameMode = GAME_MODES::SINGLE_PLAYER;
    // Taken from the store-link setting by whoever boots the game.
    static inline std::string RATE_US;
    static inline bool isShowName = true;
    static inline bool isGameOver = false;
    static inline bool READY_GO = false;
    static inline bool isGameStarted = false;
    static inline std::string Env_1 = SceneNames::Match;
    static inline std::string Env_2 = SceneNames::Match;
    static inline std::string Env_3 = SceneNames::Match;
    static inline std::string Env_4 = SceneNames::Match;
    static inline int32_t PlayerPosition = 0;
    static inline int32_t MatchFee = 100;

    // Entry fee of versus level n.
    static int32_t GetMTEntryFee(int32_t n);
    // Gold paid for ladder level n finished with that many stars.
    static int32_t GetLevelReward(int32_t n, int32_t stars);

    // Back to the values of program start (for a new run inside one process, and for tests).
    static void ResetToStartValues();
};

}  // namespace stel

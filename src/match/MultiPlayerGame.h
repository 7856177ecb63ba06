#pragma once
// What kind of match is played, and the room and player property keys of the match protocol.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "match/AIPlayerData.h"

namespace stel {

struct MultiPlayerGame {
    static inline bool isSinglePlayer = false;
    static inline bool isRushMode = false;
    static inline bool isTimeTrial = false;
    static inline bool isLastManStandingMode = false;
    static inline int32_t NO_AI_CAR = 2;
    static inline int32_t Player_Rank = 1;

    static constexpr const char* PLAYER_COUNTRY = "PlayerCountry";
    static constexpr const char* PLAYER_AWATAR = "PlayerAwatar";
    static constexpr const char* PLAYER_READY = "IsPlayerReady";
    static constexpr const char* PLAYER_LOADED_LEVEL = "PlayerLoadedLevel";
    static constexpr const char* IS_GAME_OVER = "gameOver";
    static constexpr const char* PLAYER_TURN = "PlayerTurn";
    static constexpr const char* TURN_ID = "TURN_ID";
    static inline const char* PLAYER_LOADING = "loadingPlayer";
    static inline const char* PLAYER_LEVEL = "playerlevel";
    static inline const char* PLAYER_SKIN = "playerSkinid";
    // Room keys the match writes without a named constant.
    static constexpr const char* START_TIME = "StartTime";
    static constexpr const char* ELIMINATION_COUNTDOWN = "EliminationCountDownTimer";
    // The versus level the room plays, written by its maker (RoomLevel).
    static constexpr const char* VERSUS_LEVEL = "versusLevel";
    // Set by the master client of an online room whose empty seat a bot took: the master seats the bot in
    // the match, and a latecomer who got in before the room closed leaves again.
    static constexpr const char* BOT_SEATED = "botSeated";
    // The wind of the turn, drawn by the master client and handed over with the turn (PlayerTurn, TURN_ID),
    // so that both rivals see and shoot the same wind: its strength (float) and direction (float degrees).
    static constexpr const char* TURN_WIND = "TurnWind";
    static constexpr const char* TURN_WIND_ANGLE = "TurnWindAngle";
    // The turn id that names no shooter: every hand-over is parked on it.
    static constexpr int32_t PARKED_TURN_ID = 5;

    static constexpr const char* BotNamesFile = "botnames.json";
    static constexpr int BotIdentities = 4;
    // The built-in bot names (content/botnames.json), read on first use.
    static const std::vector<std::string>& AI_NamesList();
    // The bot identities of the current match series; empty until drawn.
    static inline std::vector<AIPlayerData> TempNamesList;

    // Draws the four bot identities unless they are drawn already.
    static void setAIData();
    static void ClearAIData() { TempNamesList.clear(); }
    // Removes and returns a uniformly drawn element; "" for an empty list.
    static std::string getRandomeName(std::vector<std::string>& list);
    static std::string getDefaultPlayerName();
    static std::string getPlayerName();
    static Color GetColor(int choice);
    static bool IsInternetConnection();

    static void ResetToStartValues() {
        isSinglePlayer = isRushMode = isTimeTrial = isLastManStandingMode = false;
        NO_AI_CAR = 2;
        Player_Rank = 1;
        TempNamesList.clear();
    }
};

}  // namespace stel

#pragma once
// The panels and overlays of the menu scene. Each value is the index of its object in the main menu's
// panel or overlay list, so the values are fixed.
#include <cstdint>

namespace stel {

enum class MenuNames : int32_t {
    MAIN_MENU = 0,
    WEAPON_MENU = 1,
    MODE_SELCT_MENU = 2,
    LEVEL_SELECTION = 3,
    MT_LEVEL_SELECTION = 4,
    MULTI_PLAYER = 5,
    ENVIORNMENT_SELECTION = 6,
    MULTI_SELECTION = 7,
    MULTIPLAYER_SELECTION = 8,
    MULTI_PLAYER_ROOMS_LIST = 9,
    MULTI_PLAYER_ROOMS_CREATE = 10,
};

enum class SubMenuNames : int32_t {
    SETTING_MENU = 0,
    CAR_UNLOCK_POPUP = 1,
    CAR_UPGRADE_POPUP = 2,
    OUT_OF_CASH = 3,
    EXIT_DIALOG = 4,
    LOADING = 5,
    CONGRATS_POPUP = 6,
    FREE_GOLD_POPUP = 7,
    LEVEL_UP = 8,
    NO_VIDEO_POPUP = 9,
    VIEWING_AD = 10,
    NO_INTERNET = 11,
    RANK_INFO = 12,
    OUT_OF_CASH_UPGRADE = 13,
    NITROS = 14,
    LEVEL_UNLOCK_POPUP = 15,
    RATE_US = 16,
    INVITATION_DIALOG = 17,
    INFO_PANEL = 18,
    USER_NAME = 19,
    ENVIRONMENT_POPUP = 20,      // the price confirmation of an environment
    ENVIRONMENT_SHORTFALL = 21,  // the gold an environment purchase is missing
    NOT_ENOUGH_GOLD = 22,
    LOCK_INFO = 23,
    GUN_UNLOCKED = 24,  // a rifle granted by a match, shown on the weapon screen
};

constexpr int kMenuCount = 11;
constexpr int kSubMenuCount = 25;

constexpr int Index(MenuNames m) {
    return static_cast<int>(m);
}
constexpr int Index(SubMenuNames s) {
    return static_cast<int>(s);
}

}  // namespace stel

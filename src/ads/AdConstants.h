#pragma once
// The in-house ad plugin's shared flags, the game state that picks a full-screen advert, and its ad
// identifiers, which are settings of the build.
#include <string>

namespace stel {

struct AdConstants {
    enum class States : int {
        OnGameOver = 0,
        OnPlaying = 1,
        OnBecomeActive = 2,
        OnPause = 3,
        OnMainMenu = 4,
        OnMoreGames = 5,
        OnHalfSummaryMenu = 6,
        Default = 7,
        OnRewarded = 8,
        InternetCheck = 9
    };

    static inline bool sawRewardedAd = false;
    // The last rewarded video was watched to its reward.
    static inline bool sawCompleteRewardedAd = false;
    static inline bool isRewardedAd = false;
    static inline bool shouldShowRateMenu = false;
    static inline States currentState = States::Default;

    // An identifier of the build's settings (content/settings.json, "nimboBanner" and the like); the
    // setting's name when the build has none, so a missing one is plain in the logs.
    static std::string Identifier(const std::string& settingName);

    static void ResetToStartValues();
};

}  // namespace stel

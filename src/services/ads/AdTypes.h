#pragma once
// The vocabulary of the ad network SDK: formats, errors, requests, sizes, positions, rewards.
#include <map>
#include <string>

namespace stel {

enum class AdFormat { Banner, MediumRectangle, Interstitial, Rewarded, RewardedInterstitial, AppOpen };

// The network's load error codes.
enum class AdErrorCode {
    InternalError = 0,
    InvalidRequest = 1,
    NetworkError = 2,
    NoFill = 3,
    ShowFailed = 4
};

struct AdError {
    AdErrorCode code = AdErrorCode::InternalError;
    std::string message;
    std::string ToString() const { return "code " + std::to_string(static_cast<int>(code)) + ": " + message; }
};

struct AdRequest {
    std::map<std::string, std::string> extras;
};

enum class AdPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center, Custom };

struct AdSize {
    int width = 320;
    int height = 50;
    static AdSize Banner() { return {320, 50}; }
    static AdSize MediumRectangle() { return {300, 250}; }
    static AdSize IABBanner() { return {468, 60}; }
    static AdSize Leaderboard() { return {728, 90}; }
    static AdSize SmartBanner() { return {0, 50}; }  // full width
    // The anchored adaptive size at the given width.
    static AdSize AnchoredAdaptive(int width) { return {width, width / 8}; }
    bool operator==(const AdSize&) const = default;
};

struct Reward {
    std::string type = "coins";
    double amount = 1.0;
};

struct AdValue {
    long long valueMicros = 0;
    std::string currencyCode = "USD";
};

enum class AppState { Foreground, Background };

inline const char* AppStateName(AppState s) {
    return s == AppState::Foreground ? "Foreground" : "Background";
}

}  // namespace stel

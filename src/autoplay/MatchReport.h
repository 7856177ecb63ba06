#pragma once
// The JSON report of one autoplayed match: every shot with the wind shown and its score, the outcome.
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace stel {

struct ShotRecord {
    double windStrength = 0.0;  // as the HUD shows it
    double windAngle = 0.0;
    int score = 0;
};

struct OpponentRecord {
    std::string name;
    std::string country;
    std::vector<int> shots;  // the score of each of its shots
};

struct MatchReport {
    std::string mode;
    int level = 1;
    float distance = 0.0f;  // of the level played
    std::string scene;      // where it was played: the plain match scene or an environment's
    std::vector<ShotRecord> shots;
    float total = 0.0f;
    int stars = 0;
    bool isPlayerWin = false;
    float simulatedSeconds = 0.0f;
    // Two-shooter matches.
    std::string playerName;  // as the rival sees it
    std::optional<OpponentRecord> opponent;
    // The rival's turns as this copy saw them: the wind shown during each and its score (in rush, each
    // scoring shot of the rival with the wind shown then).
    std::vector<ShotRecord> rivalShots;
    float playerTotal = 0.0f;
    float opponentTotal = 0.0f;
    // The gold the match paid into the profile, and the profile's gold around it.
    int reward = 0;
    int goldBefore = 0;
    int goldAfter = 0;
    int unlockedLevel = 0;

    nlohmann::json ToJson() const;
};

}  // namespace stel

#pragma once
// The JSON report of one autoplayed match: every shot with the wind shown and its score, the outcome.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace stel {

struct ShotRecord {
    double windStrength = 0.0;  // as the HUD shows it
    double windAngle = 0.0;
    int score = 0;
};

struct MatchReport {
    std::string mode;
    int level = 1;
    std::vector<ShotRecord> shots;
    float total = 0.0f;
    int stars = 0;
    bool isPlayerWin = false;
    float simulatedSeconds = 0.0f;

    nlohmann::json ToJson() const;
    // False, with the reason logged, when the file cannot be written.
    bool Write(const std::string& path) const;
};

}  // namespace stel

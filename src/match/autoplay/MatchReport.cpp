/*
 * Converts a finished match record to JSON and writes it to a file as indented text.
 */
#include "match/autoplay/MatchReport.h"

#include <fstream>

#include "engine/core/Debug.h"

namespace stel {

nlohmann::json MatchReport::ToJson() const {
    // Created explicitly as an array, so a match without shots gives [] and not null.
    nlohmann::json shotList = nlohmann::json::array();
    for (const ShotRecord& s : shots)
        shotList.push_back(
            {{"windStrength", s.windStrength}, {"windAngle", s.windAngle}, {"score", s.score}});
    return {{"mode", mode},
            {"level", level},
            {"shots", shotList},
            {"total", total},
            {"stars", stars},
            {"isPlayerWin", isPlayerWin},
            {"simulatedSeconds", simulatedSeconds}};
}

bool MatchReport::Write(const std::string& path) const {
    // An existing report at this path is replaced. Only a failed open is logged; a stream error
    // while writing shows in the return value.
    std::ofstream out(path, std::ios::trunc);
    if (!out) {
        Debug::LogError("Cannot write the match report to " + path);
        return false;
    }
    out << ToJson().dump(2) << '\n';
    return static_cast<bool>(out);
}

}  // namespace stel

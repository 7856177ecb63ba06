/*
 * Turns a finished match record into one JSON object, with the shots of either side passing
 * through the same helper so that both lists have the same shape.
 */
#include "autoplay/MatchReport.h"

namespace stel {

namespace {
// Starts from an explicit array because a default json value is null; a match without shots
// therefore reports [] and not null.
nlohmann::json ShotList(const std::vector<ShotRecord>& shots) {
    nlohmann::json list = nlohmann::json::array();
    for (const ShotRecord& s : shots)
        list.push_back({{"windStrength", s.windStrength}, {"windAngle", s.windAngle}, {"score", s.score}});
    return list;
}
}  // namespace

nlohmann::json MatchReport::ToJson() const {
    nlohmann::json shotList = ShotList(shots);
    nlohmann::json out = {{"mode", mode},
                          {"level", level},
                          {"distance", distance},
                          {"scene", scene},
                          {"shots", shotList},
                          {"total", total},
                          {"stars", stars},
                          {"isPlayerWin", isPlayerWin},
                          {"simulatedSeconds", simulatedSeconds},
                          {"reward", reward},
                          {"goldBefore", goldBefore},
                          {"goldAfter", goldAfter},
                          {"unlockedLevel", unlockedLevel}};
    // The rival's keys are left out altogether without an opponent, so a reader must test for
    // them. Here opponent.shots is a plain list of scores, while rivalShots holds objects with
    // wind and score.
    if (opponent) {
        out["opponent"] = {
            {"name", opponent->name}, {"country", opponent->country}, {"shots", opponent->shots}};
        out["rivalShots"] = ShotList(rivalShots);
        out["playerName"] = playerName;
        out["playerTotal"] = playerTotal;
        out["opponentTotal"] = opponentTotal;
    }
    return out;
}

}  // namespace stel

/*
 * Turns a finished match report into a JSON object, one key per field, with the shots as a list of
 * small objects and the opponent's part added when there was one.
 */
#include "autoplay/MatchReport.h"

namespace stel {

nlohmann::json MatchReport::ToJson() const {
    // Made an array explicitly because a default json value is null; a match without shots then
    // gives an empty list.
    nlohmann::json shotList = nlohmann::json::array();
    for (const ShotRecord& s : shots)
        shotList.push_back(
            {{"windStrength", s.windStrength}, {"windAngle", s.windAngle}, {"score", s.score}});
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
    // Without an opponent these four keys are absent, not null, so readers must test for them.
    if (opponent) {
        out["opponent"] = {
            {"name", opponent->name}, {"country", opponent->country}, {"shots", opponent->shots}};
        out["playerName"] = playerName;
        out["playerTotal"] = playerTotal;
        out["opponentTotal"] = opponentTotal;
    }
    return out;
}

}  // namespace stel

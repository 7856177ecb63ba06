#pragma once
// What the level catalogue lets a player score: the best one shot can make, and each leaderboard's
// range, from the kinds of match whose totals it takes (content/leaderboards.json). A shot scores a
// target's "score", 10 for a target with none (a ring's centre, a creature's head); a ladder or versus
// level gives its "TotalRound" shots, a rush level at most one scored shot a second of its "time" and
// one more, since each score holds the next shot back a second.
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

namespace stel {

class ScoreLimits {
public:
    // From levels.json and leaderboards.json in the content folder; nothing, with why, when either is
    // missing or malformed.
    static std::optional<ScoreLimits> Load(const std::string& contentDir, std::string& error);
    static std::optional<ScoreLimits> FromCatalogues(const nlohmann::json& levels, const nlohmann::json& boards,
                                                     std::string& error);

    int32_t BestShot() const { return bestShot_; }
    // The highest total a report to the board may carry; nothing for a board the game does not have.
    std::optional<int64_t> BoardMaximum(const std::string& board) const;
    // The board takes the totals of matches of that level array ("Levels", "Rush"...).
    bool Takes(const std::string& board, const std::string& levelArray) const;

private:
    int32_t bestShot_ = 0;
    std::map<std::string, int64_t> boards_;
    std::map<std::string, std::set<std::string>> kinds_;  // each board's level arrays
};

}  // namespace stel

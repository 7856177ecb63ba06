/*
 * Turns the level and leaderboard catalogues into score bounds once, at load. Load reads both
 * files and hands them to FromCatalogues, which first finds the best total of each level array,
 * then gives each board the largest total among the arrays it takes. A failure returns nothing and
 * puts the reason in error.
 */
#include "server/ScoreLimits.h"

#include <algorithm>
#include <cmath>
#include <fstream>

namespace stel {
namespace {

constexpr int32_t kScoreOfATargetWithNone = 10;
const char* const kRush = "Rush";

// A level with neither targets nor a thrower yields 0, and so raises no total.
int32_t BestShotOf(const nlohmann::json& level) {
    int32_t best = 0;
    for (const auto& target : level.value("targets", nlohmann::json::array()))
        best = std::max(best, target.value("score", kScoreOfATargetWithNone));
    if (level.contains("thrower"))
        best = std::max(best, level["thrower"].value("score", kScoreOfATargetWithNone));
    return best;
}

// Rush counts whole seconds plus one: a time of 30.5 gives 31 shots, and a missing or negative
// time gives 1.
int64_t ShotsOf(const nlohmann::json& level, bool rush) {
    if (!rush) return level.value("TotalRound", 0);
    return static_cast<int64_t>(std::floor(std::max(0.0, level.value("time", 0.0)))) + 1;
}

std::optional<nlohmann::json> Read(const std::string& path, std::string& error) {
    std::ifstream file(path);
    if (!file) {
        error = "cannot read " + path;
        return std::nullopt;
    }
    // With exceptions turned off, a parse error comes back as a discarded value, so it is reported
    // through error like an unreadable file.
    nlohmann::json parsed = nlohmann::json::parse(file, nullptr, false);
    if (parsed.is_discarded()) {
        error = path + " is not JSON";
        return std::nullopt;
    }
    return parsed;
}

}  // namespace

std::optional<ScoreLimits> ScoreLimits::Load(const std::string& contentDir, std::string& error) {
    auto levels = Read(contentDir + "/levels.json", error);
    if (!levels) return std::nullopt;
    auto boards = Read(contentDir + "/leaderboards.json", error);
    if (!boards) return std::nullopt;
    return FromCatalogues(*levels, *boards, error);
}

std::optional<ScoreLimits> ScoreLimits::FromCatalogues(const nlohmann::json& levels, const nlohmann::json& boards,
                                                       std::string& error) {
    ScoreLimits limits;
    std::map<std::string, int64_t> bestTotal;
    try {
        for (const auto& [kind, list] : levels.items())
            for (const auto& level : list) {
                const int32_t shot = BestShotOf(level);
                limits.bestShot_ = std::max(limits.bestShot_, shot);
                // A level of 5 rounds whose best shot is 10 offers 50. An array with no levels
                // gets no entry here, so a board naming it is refused below.
                bestTotal[kind] = std::max(bestTotal[kind], ShotsOf(level, kind == kRush) * shot);
            }
        for (const auto& [board, kinds] : boards.items()) {
            int64_t& maximum = limits.boards_[board];
            for (const auto& kind : kinds) {
                limits.kinds_[board].insert(kind.get<std::string>());
                auto total = bestTotal.find(kind.get<std::string>());
                if (total == bestTotal.end()) {
                    error = "leaderboard " + board + " takes " + kind.get<std::string>() +
                            ", which the level catalogue does not have";
                    return std::nullopt;
                }
                // The largest total among the board's arrays, not their sum: 50 and 310 give 310.
                maximum = std::max(maximum, total->second);
            }
        }
    } catch (const nlohmann::json::exception& e) {
        error = std::string("the level or leaderboard catalogue is malformed: ") + e.what();
        return std::nullopt;
    }
    return limits;
}

bool ScoreLimits::Takes(const std::string& board, const std::string& levelArray) const {
    auto it = kinds_.find(board);
    return it != kinds_.end() && it->second.count(levelArray);
}

// A board listed with no arrays has a maximum of 0, while an unknown board has none.
std::optional<int64_t> ScoreLimits::BoardMaximum(const std::string& board) const {
    auto it = boards_.find(board);
    if (it == boards_.end()) return std::nullopt;
    return it->second;
}

}  // namespace stel

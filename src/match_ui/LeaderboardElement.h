#pragma once
// One player's line of a results leaderboard.
#include <functional>
#include <string>

#include "engine/core/Math.h"

namespace stel {

class LeaderboardElement {
public:
    LeaderboardElement(std::string description, Color color, int score, std::string countryCode)
        : m_Description(std::move(description)),
          m_Color(color),
          m_Score(score),
          m_countryFlag(std::move(countryCode)) {}

    void SetLocal(bool local) { isLocal = local; }
    void SetRank(int rank) { m_Rank = rank; }
    // A row whose match can be watched: its WATCH runs this.
    void SetWatch(std::function<void()> watch) { m_Watch = std::move(watch); }

    const std::string& description() const { return m_Description; }
    Color color() const { return m_Color; }
    int score() const { return m_Score; }
    int rank() const { return m_Rank; }
    bool local() const { return isLocal; }
    const std::string& countryCode() const { return m_countryFlag; }
    const std::function<void()>& watch() const { return m_Watch; }

private:
    std::string m_Description;  // the player's display name
    Color m_Color;
    int m_Score = 0;
    int m_Rank = 0;  // 1-based
    bool isLocal = false;
    std::string m_countryFlag;
    std::function<void()> m_Watch;
};

}  // namespace stel

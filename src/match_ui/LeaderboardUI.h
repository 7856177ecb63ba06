#pragma once
// A leaderboard on screen: one row per element, copied from a row template, in list order.
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "match_ui/LeaderboardElement.h"

namespace stel {

class LeaderboardUIElement;

class LeaderboardUI : public MonoBehaviour {
public:
    Ref<GameObject> m_RowTemplate;  // carries a LeaderboardUIElement

    void Setup(const std::vector<LeaderboardElement>& list);
    const std::vector<Ref<LeaderboardUIElement>>& rows() const { return m_UiElementInstances; }

private:
    void Fill(LeaderboardUIElement& row, const LeaderboardElement& element);

    std::vector<Ref<LeaderboardUIElement>> m_UiElementInstances;
};

}  // namespace stel

/*
 * Turns the shooters of a finished match into ranked leaderboard entries and hands them to the
 * modal before showing it.
 */
#include "match_ui/OnlineMatchResults.h"

#include <algorithm>
#include <cmath>

#include "match/PlayerController.h"
#include "match_ui/MultiplayerEndGameModal.h"

namespace stel {

namespace {
constexpr Color kLocalColour{1.0f, 0.8f, 0.2f, 1.0f};
constexpr Color kRivalColour{0.55f, 0.75f, 1.0f, 1.0f};
}  // namespace

std::vector<LeaderboardElement> OnlineMatchResults::Leaderboard(
    const std::vector<const PlayerController*>& shooters) {
    std::vector<LeaderboardElement> list;
    for (const PlayerController* shooter : shooters) {
        if (!shooter) continue;
        // Totals are rounded before they are ranked, so 29.6 and 30.2 both count as 30 and tie.
        LeaderboardElement element(shooter->playerName, shooter->isLocal ? kLocalColour : kRivalColour,
                                   static_cast<int>(std::lround(shooter->Score)), shooter->countryCode);
        element.SetLocal(shooter->isLocal);
        list.push_back(element);
    }
    std::stable_sort(list.begin(), list.end(), [](const LeaderboardElement& a, const LeaderboardElement& b) {
        return MultiplayerEndGameModal::LeaderboardSort(a, b) < 0;
    });
    // An entry takes the rank above it when the scores match, else its own position. Totals of 30,
    // 30 and 20 rank 1, 1 and 3, which relies on the list being sorted first.
    for (size_t i = 0; i < list.size(); ++i)
        list[i].SetRank(i > 0 && list[i].score() == list[i - 1].score() ? list[i - 1].rank()
                                                                        : static_cast<int>(i) + 1);
    return list;
}

void OnlineMatchResults::Show(const std::vector<const PlayerController*>& shooters) {
    if (!modal) return;
    modal->setLeadeBoarList(Leaderboard(shooters));
    modal->Show();
}

}  // namespace stel

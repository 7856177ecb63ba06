#pragma once
// The leaderboard shown during a match, under a heading; hidden until shown.
#include <string>

#include "util/Singleton.h"

namespace stel {

class LeaderboardUI;
class Text;

class InGameLeaderboardModal : public Singleton<InGameLeaderboardModal> {
public:
    Ref<LeaderboardUI> m_Leaderboard;
    Ref<Text> m_Heading;

    void Awake() override;
    void Show(const std::string& text);
    void Hide();
    void LazyLoad() {}
};

}  // namespace stel

#pragma once
// One row of a leaderboard on screen; LeaderboardUI fills it.
#include "engine/core/MonoBehaviour.h"

namespace stel {

class Button;
class Image;
class Text;

class LeaderboardUIElement : public MonoBehaviour {
public:
    Ref<Text> m_Description;
    Ref<Text> m_Score;
    Ref<Text> m_CountryName;
    Ref<Image> m_Badge;
    Ref<Image> m_flag;
    Ref<Button> m_Watch;  // a board of the menu's: shown for a row whose match can be watched
};

}  // namespace stel

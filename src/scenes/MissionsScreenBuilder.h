#pragma once
// Lays out the missions screen inside a panel of the menu: the three groups side by side, one row per
// mission, the countdown to the next daily set and the coin burst of a claim.
#include <functional>

#include "progression/MissionCatalogue.h"

namespace stel {

class GameObject;
class SCMissionManager;
class Text;

class MissionsScreenBuilder {
public:
    // badge: the main menu's count of claimable missions; showNoVideo: opens the notice a doubled claim
    // while no video can be shown. Either may be null.
    static SCMissionManager* Build(GameObject* panel, Text* badge, std::function<void()> showNoVideo,
                                   const MissionCatalogue& catalogue = MissionCatalogue::Load());
};

}  // namespace stel

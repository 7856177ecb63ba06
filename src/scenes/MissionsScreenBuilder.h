#pragma once
// Lays out the missions screen inside a panel of the menu: the three groups side by side, one row per
// mission, the countdown to the next daily set and the coin burst of a claim.
#include "progression/MissionCatalogue.h"

namespace stel {

class GameObject;
class SCMissionManager;
class Text;

class MissionsScreenBuilder {
public:
    // badge: the main menu's count of claimable missions; noVideo: the notice a doubled claim opens
    // while no video can be shown. Either may be null.
    static SCMissionManager* Build(GameObject* panel, Text* badge, GameObject* noVideo,
                                   const MissionCatalogue& catalogue = MissionCatalogue::Load());
};

}  // namespace stel

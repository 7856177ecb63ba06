#pragma once
// The main menu's count of missions waiting to be claimed, read afresh each time the menu shows it.
#include "engine/core/MonoBehaviour.h"
#include "progression/MissionCatalogue.h"

namespace stel {

class Text;

class SCMissionBadge : public MonoBehaviour {
public:
    Ref<Text> label;
    MissionCatalogue catalogue;

    void OnEnable() override;
};

}  // namespace stel

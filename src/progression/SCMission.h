#pragma once
// One authored mission: the kind of event it counts, its target and its two rewards.
#include <string>

#include "progression/MISSIONS.h"

namespace stel {

struct SCMission {
    MISSIONS itemMission = MISSIONS::BUILD_ISLAND;
    std::string rewardDis;
    int reward = 500;
    int reward2x = 2000;  // paid instead of reward after a rewarded video
    int countToGetreward = 1;
};

}  // namespace stel

#pragma once
// The authored missions: three daily sets that rotate, and the weekly and special groups.
#include <array>
#include <string>
#include <vector>

#include "progression/SCMission.h"

namespace stel {

struct MissionCatalogue {
    std::array<std::vector<SCMission>, 3> daily;
    std::vector<SCMission> weekly;
    std::vector<SCMission> special;

    // content/missions.json; an entry of an unknown kind is skipped with a log line, and a missing or
    // malformed file gives no missions.
    static MissionCatalogue Load(const std::string& fileName = "missions.json");
};

}  // namespace stel

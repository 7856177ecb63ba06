/*
 * Reads the authored missions from a JSON content file into the daily, weekly and special groups.
 * Load splits the file by group and ReadGroup turns each entry into an SCMission.
 */
#include "progression/MissionCatalogue.h"

#include "engine/core/Debug.h"
#include "engine/platform/Content.h"

namespace stel {

namespace {

std::vector<SCMission> ReadGroup(const nlohmann::json& group) {
    std::vector<SCMission> missions;
    if (!group.is_array()) return missions;
    for (const auto& entry : group) {
        // A missing kind reads as an empty string, which matches no name, so the entry is skipped
        // like an unknown one.
        const auto kind = MissionFromName(entry.value("kind", ""));
        if (!kind) {
            Debug::LogWarning("Mission of unknown kind skipped: " + entry.value("kind", ""));
            continue;
        }
        SCMission m;
        m.itemMission = *kind;
        m.rewardDis = entry.value("description", "");
        // Numbers left out of an entry keep the defaults of SCMission.
        m.reward = entry.value("reward", m.reward);
        m.reward2x = entry.value("reward2x", m.reward2x);
        m.countToGetreward = entry.value("target", m.countToGetreward);
        missions.push_back(m);
    }
    return missions;
}

}  // namespace

MissionCatalogue MissionCatalogue::Load(const std::string& fileName) {
    MissionCatalogue catalogue;
    const auto json = Content::Load(fileName);
    if (!json || !json->is_object()) return catalogue;
    const auto& daily = json->value("daily", nlohmann::json::array());
    // Sets fill the slots by position: a fourth set is ignored, and with two the third slot stays
    // empty.
    for (std::size_t i = 0; i < catalogue.daily.size() && i < daily.size(); ++i)
        catalogue.daily[i] = ReadGroup(daily[i]);
    catalogue.weekly = ReadGroup(json->value("weekly", nlohmann::json::array()));
    catalogue.special = ReadGroup(json->value("special", nlohmann::json::array()));
    return catalogue;
}

}  // namespace stel

/*
 * Loads the rival-country table on waking and, at start, selects the player's entry and fills in
 * the names of the rivals that have rows. The table must be loaded before SetRivalCountry runs,
 * because countryData then points into rivalCountryDataList; growing or replacing that list
 * afterwards would leave the pointer dangling.
 */
#include "profile/RivalsCountryController.h"

#include "engine/core/Debug.h"
#include "engine/platform/Content.h"
#include "profile/PlayerDataController.h"

namespace stel {

std::vector<RivalCountryData> RivalsCountryController::LoadTable() {
    std::vector<RivalCountryData> table;
    auto file = Content::Load(TableFile);
    if (!file) return table;
    try {
        const nlohmann::json& regions = file->at("regions");
        for (const auto& [code, region] : file->at("countries").items()) {
            // Rivals and names are stored per region, so countries of one region share them; a
            // region that is absent makes at() throw.
            const nlohmann::json& entry = regions.at(region.get<std::string>());
            table.push_back({code,
                             entry.at("rivalsCountryCodes").get<std::vector<std::string>>(),
                             entry.at("countryBotNames").get<std::string>(),
                             {}});
        }
    } catch (const nlohmann::json::exception& e) {
        Debug::LogError(std::string("The rival-country table cannot be read: ") + e.what());
        // One bad entry also discards the rows already read: callers get the whole table or an
        // empty one.
        table.clear();
    }
    return table;
}

void RivalsCountryController::Awake() {
    Instance = this;
    rivalCountryDataList = LoadTable();
}

void RivalsCountryController::Start() {
    if (PlayerDataController::Instance)
        SetRivalCountry(PlayerDataController::Instance->playerData.countryCode);
}

void RivalsCountryController::OnDestroy() {
    // Another instance may have taken over Instance in its own Awake, and must keep it.
    if (Instance.get() == this) Instance = nullptr;
}

RivalCountryData* RivalsCountryController::Find(const std::string& countryCode) {
    for (RivalCountryData& entry : rivalCountryDataList)
        if (entry.countryCode == countryCode) return &entry;
    return nullptr;
}

void RivalsCountryController::SetRivalCountry(const std::string& countryCode) {
    countryData = nullptr;
    RivalCountryData* entry = Find(countryCode);
    if (!entry) return;
    entry->rivalCountryBotNames.clear();
    // A rival code without a row of its own gets no entry in the map.
    for (const std::string& rival : entry->rivalsCountryCodes)
        if (const RivalCountryData* rivalEntry = Find(rival))
            entry->rivalCountryBotNames[rival] = rivalEntry->BotNames();
    countryData = entry;
}

}  // namespace stel

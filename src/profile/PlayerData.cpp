/*
 * Reads the catalogue file into the object's own members and then checks the numbering on which
 * the profile store relies, logging the reason when either step fails.
 */
#include "profile/PlayerData.h"

#include "engine/core/Debug.h"
#include "engine/platform/Content.h"
#include "profile/RecordJson.h"

namespace stel {
namespace {

// The store picks a fresh profile's weapon among the first six and finds every entry at ID - 1.
std::optional<std::string> CheckIds(const PlayerData& catalogue) {
    // A fresh profile draws its weapon from 1 to 6, so each of those must exist.
    if (catalogue.PlayersList.size() < 6) return "fewer than six weapons";
    for (size_t i = 0; i < catalogue.PlayersList.size(); ++i) {
        // The entry at index 2 must have ID 3; gaps, duplicates and reordering all fail here.
        if (catalogue.PlayersList[i].ID != static_cast<int32_t>(i + 1))
            return "weapon IDs must be position + 1";
    }
    for (size_t i = 0; i < catalogue.envioronmentList.size(); ++i) {
        if (catalogue.envioronmentList[i].ID != static_cast<int32_t>(i + 1))
            return "environment IDs must be position + 1";
    }
    return std::nullopt;
}

}  // namespace

bool PlayerData::LoadCatalogue() {
    const std::optional<nlohmann::json> json = Content::Load(kCatalogueFile);
    if (!json) return false;
    std::optional<std::string> error = RecordJson::FromJson(*json, *this);
    // Checks the members just filled in, so it has to follow a successful read; the first error
    // found is the one logged.
    if (!error) error = CheckIds(*this);
    if (error) Debug::LogError(std::string("Catalogue ") + kCatalogueFile + ": " + *error);
    return !error;
}

}  // namespace stel

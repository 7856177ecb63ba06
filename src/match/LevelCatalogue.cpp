/*
 * Loads the level catalogue once and looks up records by the setup's array name and level number.
 * A failed load becomes null JSON, which the lookups treat as having no levels.
 */
#include "match/LevelCatalogue.h"

#include "engine/platform/Content.h"
#include "util/GameNames.h"

namespace stel {

const nlohmann::json& LevelCatalogue::Get() {
    static const nlohmann::json catalogue = Content::Load(ContentFiles::Levels).value_or(nlohmann::json());
    return catalogue;
}

const nlohmann::json& LevelCatalogue::Records(const MatchSetup& setup) {
    // Static, because callers receive a reference to it.
    static const nlohmann::json none = nlohmann::json::array();
    const nlohmann::json& catalogue = Get();
    if (!catalogue.is_object()) return none;
    auto found = catalogue.find(setup.levelArray);
    return found != catalogue.end() && found->is_array() ? *found : none;
}

int LevelCatalogue::Count(const MatchSetup& setup) {
    return static_cast<int>(Records(setup).size());
}

const nlohmann::json* LevelCatalogue::Record(const MatchSetup& setup) {
    if (setup.levelNumber < 1 || setup.levelNumber > Count(setup)) return nullptr;
    // Level numbers start at 1, so level 1 is element 0.
    return &Records(setup)[setup.levelNumber - 1];
}

}  // namespace stel

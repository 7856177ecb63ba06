/*
 * Picks random names for rivals and players, from a table by country or from a comma-separated
 * list.
 */
#include "profile/RivalCountryData.h"

#include <sstream>

#include "engine/core/Random.h"

namespace stel {

namespace {
const std::string& Draw(const std::vector<std::string>& names) {
    // The list must not be empty; both callers test that first.
    return names[Random::Range(0, static_cast<int>(names.size()))];
}
}  // namespace

std::vector<std::string> RivalCountryData::BotNames() const {
    std::vector<std::string> names;
    std::istringstream in(countryBotNames);
    // Empty pieces are dropped: "Ann,,Bob," gives two names.
    for (std::string name; std::getline(in, name, ',');)
        if (!name.empty()) names.push_back(name);
    return names;
}

std::string RivalCountryData::GetRandomBotName(const std::string& rivalCCode) const {
    auto it = rivalCountryBotNames.find(rivalCCode);
    // An unknown country and one without names get the same fallback.
    if (it == rivalCountryBotNames.end() || it->second.empty()) return "bot";
    return Draw(it->second);
}

std::string RivalCountryData::GetRandomPlayerName() const {
    std::vector<std::string> names = BotNames();
    // Returns a copy, as the local list ends with this call.
    return names.empty() ? "" : Draw(names);
}

}  // namespace stel

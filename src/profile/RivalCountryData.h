#pragma once
// The bot names one country's players meet: the countries they meet as rivals, and the names shown for
// the bots of each of those countries.
#include <map>
#include <string>
#include <vector>

namespace stel {

struct RivalCountryData {
    std::string countryCode;
    std::vector<std::string> rivalsCountryCodes;
    std::string countryBotNames;  // display names separated by commas
    // Rival code to that rival's names; filled when the player's country is chosen.
    std::map<std::string, std::vector<std::string>> rivalCountryBotNames;

    // A uniformly drawn name of that rival's list; "bot" without one.
    std::string GetRandomBotName(const std::string& rivalCCode) const;
    // A uniformly drawn name of this country's own list, to suggest a player name; "" without one.
    std::string GetRandomPlayerName() const;
    std::vector<std::string> BotNames() const;
};

}  // namespace stel

/*
 * Holds the static helpers around the match flags: bot identities, player names, colours by index
 * and the connection check. The identities are drawn once into TempNamesList and stay until it is
 * cleared, so later calls in a series find the same opponents.
 */
#include "match/MultiPlayerGame.h"

#include "engine/core/Random.h"
#include "engine/platform/Application.h"
#include "engine/platform/Content.h"
#include "profile/CountriesFlags.h"
#include "profile/PlayerDataController.h"
#include "profile/RivalsCountryController.h"

namespace stel {

const std::vector<std::string>& MultiPlayerGame::AI_NamesList() {
    // The static local runs its loader once. If the file cannot be loaded the list stays empty for
    // the rest of the run, as no later call tries again.
    static const std::vector<std::string> names = [] {
        auto catalogue = Content::Load(BotNamesFile);
        if (!catalogue) return std::vector<std::string>{};
        return catalogue->value("AI_NamesList", std::vector<std::string>{});
    }();
    return names;
}

void MultiPlayerGame::setAIData() {
    if (!TempNamesList.empty()) return;
    NO_AI_CAR = 1;
    // A copy, because getRandomeName erases what it draws: no entry is used twice within one draw,
    // and the shared list stays whole.
    std::vector<std::string> names = AI_NamesList();
    const RivalCountryData* rivals =
        RivalsCountryController::Instance ? RivalsCountryController::Instance->countryData : nullptr;
    // Half the series meet bots of the player's rival countries, the others built-in names from anywhere.
    const bool useRivals = Random::Range(0, 100) < 50 && rivals;
    for (int j = 0; j < BotIdentities; ++j) {
        // With two rival codes, identities 0 and 1 come from the rivals, while 2 and 3 fall
        // through to the built-in names.
        if (useRivals && j < static_cast<int>(rivals->rivalsCountryCodes.size())) {
            const std::string& code = rivals->rivalsCountryCodes[j];
            TempNamesList.push_back({rivals->GetRandomBotName(code), code, true});
            continue;
        }
        std::string name = getRandomeName(names);
        TempNamesList.push_back({name.empty() ? "bot" : name, CountriesFlags::GetRandomCountryName(), false});
    }
}

std::string MultiPlayerGame::getRandomeName(std::vector<std::string>& list) {
    if (list.empty()) return "";
    // size() is one past the last index, so this relies on Range leaving out its upper bound.
    int at = Random::Range(0, static_cast<int>(list.size()));
    std::string name = list[at];
    list.erase(list.begin() + at);
    return name;
}

std::string MultiPlayerGame::getDefaultPlayerName() {
    return "Guest" + std::to_string(Random::Range(1000, 100000));
}

std::string MultiPlayerGame::getPlayerName() {
    return PlayerDataController::Instance ? PlayerDataController::Instance->playerData.playerName : "";
}

Color MultiPlayerGame::GetColor(int choice) {
    switch (choice) {
        case 0:
            return {1, 0, 0, 1};
        case 1:
            return {0, 1, 0, 1};
        case 2:
            return {0, 0, 1, 1};
        case 3:
            return {1, 235.0f / 255.0f, 4.0f / 255.0f, 1};
        case 4:
            return {0, 1, 1, 1};
        case 5:
            return {0.5f, 0.5f, 0.5f, 1};
        case 6:
            return {1, 0, 1, 1};
        case 7:
            return {1, 1, 1, 1};
        default:
            return {0, 0, 0, 1};
    }
}

bool MultiPlayerGame::IsInternetConnection() {
    return Application::internetReachability() != NetworkReachability::NotReachable;
}

}  // namespace stel

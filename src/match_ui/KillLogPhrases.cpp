#include "match_ui/KillLogPhrases.h"

#include "engine/core/Random.h"
#include "util/StringBuilding.h"

namespace stel {

namespace {
const std::string kKiller = "[killer]";
const std::string kVictim = "[victim]";

const std::string& RandomOr(const std::vector<std::string>& phrases, const std::string& fallback) {
    if (phrases.empty()) return fallback;
    return phrases[static_cast<size_t>(Random::Range(0, static_cast<int>(phrases.size())))];
}

void ReplaceAll(std::string& text, const std::string& tag, const std::string& with) {
    for (size_t at = text.find(tag); at != std::string::npos; at = text.find(tag, at + with.size()))
        text.replace(at, tag.size(), with);
}
}  // namespace

std::string KillLogPhrases::GetRandomKillPhrase(const std::string& killerName, Color killerColor,
                                                const std::string& victimName, Color victimColor) const {
    static const std::string fallback = "[killer] killed [victim]";
    std::string line = RandomOr(m_KillPhrases, fallback);
    ReplaceAll(line, kKiller, StringBuilding::GetColorisedPlayerName(killerName, killerColor));
    ReplaceAll(line, kVictim, StringBuilding::GetColorisedPlayerName(victimName, victimColor));
    return line;
}

std::string KillLogPhrases::GetRandomSuicidePhrase(const std::string& victimName, Color victimColor) const {
    static const std::string fallback = "[victim] committed suicide";
    std::string line = RandomOr(m_SuicidePhrases, fallback);
    ReplaceAll(line, kVictim, StringBuilding::GetColorisedPlayerName(victimName, victimColor));
    return line;
}

}  // namespace stel

/*
 * Builds a kill-log line by picking a random template, colouring the names and putting them in
 * place of the tags. Names are coloured before filling, and the filled text is never scanned
 * again. An empty phrase list falls back to a built-in line.
 */
#include "match_ui/KillLogPhrases.h"

#include "engine/core/Random.h"
#include "util/StringBuilding.h"

namespace stel {

namespace {
const std::string kKiller = "[killer]";
const std::string kVictim = "[victim]";

// Returns a reference to one of its arguments, so both must outlive the use of the result.
const std::string& RandomOr(const std::vector<std::string>& phrases, const std::string& fallback) {
    if (phrases.empty()) return fallback;
    return phrases[static_cast<size_t>(Random::Range(0, static_cast<int>(phrases.size())))];
}

// Replaces the tags of the template only, in one pass, so a name that reads like a tag stays as typed.
std::string Fill(const std::string& phrase, const std::string& killer, const std::string& victim) {
    std::string line;
    for (size_t at = 0; at < phrase.size();) {
        // Near the end compare sees a shorter piece, which can't equal the tag. In "[killer]
        // killed [victim]" the first tag moves at from 0 to 8, and the second matches at 16.
        if (phrase.compare(at, kKiller.size(), kKiller) == 0) {
            line += killer;
            at += kKiller.size();
        } else if (phrase.compare(at, kVictim.size(), kVictim) == 0) {
            line += victim;
            at += kVictim.size();
        } else {
            line += phrase[at++];
        }
    }
    return line;
}
}  // namespace

std::string KillLogPhrases::GetRandomKillPhrase(const std::string& killerName, Color killerColor,
                                                const std::string& victimName, Color victimColor) const {
    static const std::string fallback = "[killer] killed [victim]";
    return Fill(RandomOr(m_KillPhrases, fallback),
                StringBuilding::GetColorisedPlayerName(killerName, killerColor),
                StringBuilding::GetColorisedPlayerName(victimName, victimColor));
}

std::string KillLogPhrases::GetRandomSuicidePhrase(const std::string& victimName, Color victimColor) const {
    static const std::string fallback = "[victim] committed suicide";
    // Passing the tag as its own replacement leaves a stray "[killer]" in the line unchanged.
    return Fill(RandomOr(m_SuicidePhrases, fallback), kKiller,  // suicide lines name no killer
                StringBuilding::GetColorisedPlayerName(victimName, victimColor));
}

}  // namespace stel

#pragma once
// The kill-log lines: phrase templates with "[killer]" and "[victim]" replaced by coloured names.
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace stel {

class KillLogPhrases {
public:
    std::vector<std::string> m_KillPhrases;
    std::vector<std::string> m_SuicidePhrases;

    std::string GetRandomKillPhrase(const std::string& killerName, Color killerColor,
                                    const std::string& victimName, Color victimColor) const;
    std::string GetRandomSuicidePhrase(const std::string& victimName, Color victimColor) const;
};

}  // namespace stel

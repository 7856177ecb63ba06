#pragma once
// The level catalogue of content/levels.json, read on first use and kept for the rest of the run: the
// launcher checks level numbers against it and the match scene builds the level played from it.
#include <nlohmann/json.hpp>

#include "match/MatchSetup.h"

namespace stel {

class LevelCatalogue {
public:
    // The whole catalogue; null JSON (the reason logged once) when it cannot be read.
    static const nlohmann::json& Get();
    // The records of the setup's array; an empty array when the catalogue lacks it.
    static const nlohmann::json& Records(const MatchSetup& setup);
    // How many levels the setup's array holds.
    static int Count(const MatchSetup& setup);
    // The record of the setup's level; null outside its array.
    static const nlohmann::json* Record(const MatchSetup& setup);
};

}  // namespace stel

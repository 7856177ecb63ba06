#pragma once
// The score limits of one board, "ladder", of five-shot ring levels: at most 50 a level.
#include <nlohmann/json.hpp>

#include <string>

#include "server/ScoreLimits.h"

namespace stel::testing {

inline ScoreLimits LadderBoardLimits() {
    const nlohmann::json levels = {{"Levels", {{{"TotalRound", 5}, {"targets", {{{"kind", "ring"}}}}}}}};
    std::string error;
    return *ScoreLimits::FromCatalogues(levels, {{"ladder", {"Levels"}}}, error);
}

}  // namespace stel::testing

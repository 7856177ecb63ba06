#pragma once
// A bot's placing record; kept for the scene data, the match does not read it.
#include <string>

#include "engine/core/Math.h"

namespace stel {

struct AIData {
    std::string playerName;
    int playerPosiotion = 0;
    Vector3 lastResetPos;
    Quaternion LastResetPosition;
};

}  // namespace stel

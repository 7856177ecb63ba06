#pragma once
// One participant of the current room, as this client knows it.
#include <cstdint>
#include <string>

#include "services/net/NetValue.h"

namespace stel {

struct NetPlayer {
    static constexpr const char* kScoreKey = "score";

    int32_t actorNumber = 0;
    std::string nickName;
    std::string userId;
    bool isLocal = false;
    bool isMasterClient = false;
    PropertyTable customProperties;

    int GetScore() const { return TryGet<int32_t>(customProperties, kScoreKey).value_or(0); }
};

}  // namespace stel

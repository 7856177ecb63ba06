#pragma once
// What the directory keeps of a room: its lobby listing, every property for matchmaking, and where it
// is served.
#include <cstdint>
#include <string>

#include "services/net/NetMessages.h"

namespace stel {

// Where a client finds a room: a thread of this process (its redirect port on the host the client
// already reaches) or another process's address.
struct RoomLocation {
    std::string name;
    std::string host;  // empty: the host the client already reaches
    uint16_t port = 0;
    bool local = false;  // hosted by this process
    int thread = -1;     // which of its threads, when local
};

struct RoomSummary {
    RoomInfo listing;
    PropertyTable properties;
    std::string host;  // for rooms of other processes: where they are served
    uint16_t port = 0;
    uint64_t createdMs = 0;  // for the oldest-first order across processes

    bool MatchesRandom(const PropertyTable& expected, uint8_t maxPlayers) const;
};

}  // namespace stel

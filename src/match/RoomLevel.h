#pragma once
// The versus level of an online room. The master client puts its own level into the room when it makes
// the room; every client then builds the match from the room's level, so both rivals shoot the same
// distance and the same winds.
#include <cstdint>

#include "services/net/NetValue.h"

namespace stel {

class RoomLevel {
public:
    // The player's own level, kept to the versus levels 1..levelCount (unchanged when there are none).
    static int32_t Own(int32_t levelNumber, int levelCount);
    // The room's level when it names one of the levelCount versus levels; else the player's own.
    static int32_t Chosen(const PropertyTable& room, int32_t ownLevel, int levelCount);
    // The room property a room about to be made carries: the player's own versus level.
    static PropertyTable ForNewRoom();
    // In an online versus room, makes the room's level the one the match is built from.
    static void ApplyInRoom();
};

}  // namespace stel

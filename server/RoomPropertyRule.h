#pragma once
// Who may write a room's properties: the master client writes any; every other member only parks the
// turn after applying a hand-over ("PlayerTurn" false with "TURN_ID" 5) and marks the game over, the
// two writes the match asks of every client. So no member hands itself the turn or restarts the clock.
#include "services/net/NetValue.h"

namespace stel {

class RoomPropertyRule {
public:
    static bool MayWrite(bool isMaster, const PropertyTable& changes);
};

}  // namespace stel

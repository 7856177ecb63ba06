/*
 * Lets non-masters through by matching: a true game-over mark is taken off a copy, and what
 * remains must be nothing or exactly the parked turn.
 */
#include "server/RoomPropertyRule.h"

namespace stel {

namespace {
const PropertyTable kParkedTurn{{"PlayerTurn", false}, {"TURN_ID", int32_t{5}}};
}  // namespace

bool RoomPropertyRule::MayWrite(bool isMaster, const PropertyTable& changes) {
    if (isMaster) return true;
    PropertyTable rest = changes;
    if (auto over = rest.find("gameOver"); over != rest.end() && over->second == NetValue{true})
        rest.erase(over);
    return rest.empty() || rest == kParkedTurn;
}

}  // namespace stel

#pragma once
// A creature of the hunt. Its vital spot, the head, tells it when a player's shot brings it down, and it
// passes the word on, so that what counts hunts (the missions) hears of each one.
#include "engine/core/MonoBehaviour.h"
#include "engine/ui/Event.h"

namespace stel {

class Quarry : public MonoBehaviour {
public:
    bool golden = false;  // the golden rabbit, the rarest quarry of the hunt
    Event<const Quarry&> onFelled;
};

}  // namespace stel

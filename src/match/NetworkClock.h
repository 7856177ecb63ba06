#pragma once
// The shared clock of the room: the network time every client of a room agrees on.
namespace stel {

struct NetworkClock {
    static float Now();
};

}  // namespace stel

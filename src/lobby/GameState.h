#pragma once
// Where the lobby is: idle, looking for a room or a rival, all ready and about to start, or gone to
// the match.
#include <cstdint>

namespace stel {

enum class GameState : int32_t { WAITING = 0, LOBBY = 1, READY_TO_GO = 2, INGAME = 3 };

}  // namespace stel
